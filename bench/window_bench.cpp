// The window's costs on the offscreen platform: from a click on an arrow to
// the result painted, a key press in the longest result, and start-up to the
// first paint against an empty Qt window. Figures are printed, not judged.
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using zunabi::ui::TFormMain;

// Paints a widget as soon as its paint event arrives and notes when that
// paint has finished.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    void Reset() { painted_ = false; }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || event->type() != QEvent::Paint) return false;
        widget_->removeEventFilter(this);
        QCoreApplication::sendEvent(widget_, event);
        widget_->installEventFilter(this);
        painted_ = true;
        return true;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the action to the widget painted with its outcome.
template <typename Action>
double TimeToPaint(QWidget* painted, Action action)
{
    PaintClock clock(painted);
    QElapsedTimer timer;
    timer.start();
    action();
    while (!clock.Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void ClickToPaint(TFormMain& form, const char* name, const QString& radix, const QString& fraction)
{
    std::vector<double> times;
    for (int k = 0; k < 30; ++k) {
        form.EditBase->setText(radix);
        form.Edit16Seisuu->setText("0");
        form.Edit16Syousuu->setText(fraction);
        form.Edit10Syousuu->setText("0");
        QCoreApplication::processEvents();
        times.push_back(TimeToPaint(form.Edit10Syousuu, [&] { QTest::mouseClick(form.Button16To10, Qt::LeftButton); }));
    }
    std::printf("click on the up arrow to the result painted, %s (%lld characters): median %.2f ms\n", name,
                static_cast<long long>(form.Edit10Syousuu->text().size()), Median(times));
}

void KeyInLongResult(TFormMain& form)
{
    std::vector<double> times;
    form.Edit10Syousuu->setFocus();
    for (int k = 0; k < 30; ++k) {
        const Qt::Key key = k % 2 ? Qt::Key_Home : Qt::Key_End;
        times.push_back(TimeToPaint(form.Edit10Syousuu, [&] { QTest::keyClick(form.Edit10Syousuu, key); }));
    }
    std::printf("Home or End in that result to the field painted: median %.2f ms\n", Median(times));
}

int InProcess(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFormMain form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    ClickToPaint(form, "start-up values", "16", "'5");
    ClickToPaint(form, "longest result, radix 33 '000U2", "33", "'000U2");
    KeyInLongResult(form);
    return 0;
}

enum class Shown { Window, Empty, OneLabel };

// Child mode: show the window, an empty one of the same size, or one with a
// single line of Japanese text in the window's font (what any window with
// text pays for the font machinery), and end the process once its first
// paint is done.
int Child(int argc, char** argv, Shown shown)
{
    QApplication app(argc, argv);
    QWidget* window = shown == Shown::Window ? new TFormMain : new QWidget;
    if (shown == Shown::OneLabel) {
        auto* label = new QLabel(QStringLiteral("１０進法"), window);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(16);
        label->setFont(font);
    }
    window->resize(610, 357);
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                // After every widget of this paint pass.
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
            return false;
        }
        bool seen = false;
    } firstPaint;
    app.installEventFilter(&firstPaint);
    window->show();
    return app.exec();
}

struct ChildRun {
    double milliseconds;
    long peakKiB;
};

ChildRun RunChild(const char* self, const char* mode)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s child failed\n", mode);
        std::exit(1);
    }
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, usage.ru_maxrss};
}

void StartUp(const char* self)
{
    const char* modes[3] = {"--child-window", "--child-empty", "--child-label"};
    std::vector<double> times[3], memory[3];
    for (int k = 0; k < 15; ++k) {
        for (int m = 0; m < 3; ++m) {
            const ChildRun run = RunChild(self, modes[m]);
            times[m].push_back(run.milliseconds);
            memory[m].push_back(static_cast<double>(run.peakKiB) / 1024);
        }
    }
    double t[3], mem[3];
    for (int m = 0; m < 3; ++m) {
        t[m] = Median(times[m]);
        mem[m] = Median(memory[m]);
    }
    std::printf("start-up to first paint (process start to exit, median of 15):\n");
    std::printf("  window %.1f ms; empty Qt window %.1f ms (%.2f x); one-label window %.1f ms (%.2f x)\n", t[0], t[1],
                t[0] / t[1], t[2], t[0] / t[2]);
    std::printf("peak memory:\n");
    std::printf("  window %.1f MiB; empty Qt window %.1f MiB (%.2f x); one-label window %.1f MiB (%.2f x)\n", mem[0],
                mem[1], mem[0] / mem[1], mem[2], mem[0] / mem[2]);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--child-window") return Child(argc, argv, Shown::Window);
    if (mode == "--child-empty") return Child(argc, argv, Shown::Empty);
    if (mode == "--child-label") return Child(argc, argv, Shown::OneLabel);
    const int status = InProcess(argc, argv);
    if (status != 0) return status;
    StartUp(argv[0]);
    return 0;
}
