#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    zunabi::ui::Application application(argc, argv);
    zunabi::ui::TFormMain form;
    form.show();
    return application.exec();
}
