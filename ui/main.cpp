/*
 * Creates the application before the window, since Qt widgets need it.
 */
#include "ui/application.h"
#include "ui/main_window.h"

int main(int, char** argv)
{
    zunabi::ui::Application application(argv[0]);
    zunabi::ui::TFormMain form;
    form.show();
    return application.exec();
}
