#include "ui/accessibility.h"

#include "ui/field_accessible.h"
#include "ui/number_edit.h"
#include "ui/panel.h"
#include "ui/result_notice.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

namespace zunabi::ui {

namespace {

// A top-level QWidget reads as a filler; the converter's window is a frame
// named by its caption.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// The notice and the error report: alerts whose label is their message
// (Qt would name the error report by its caption, the program's title).
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description) {
            if (const auto* box = qobject_cast<const QMessageBox*>(widget())) return box->text();
            if (const auto* label = widget()->findChild<QLabel*>("NoticeText")) return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A panel groups the controls on it; it is no frame of its own. Its name is
// its accessible name, else its caption.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane), panel_(panel) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return panel_->accessibleName().isEmpty() ? panel_->Caption() : panel_->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    Panel* panel_;
};

// The words a conversion leaves for a screen reader.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    Q_UNUSED(className);  // neither window class has a meta-object of its own
    if (widget->objectName() == QLatin1String("FormMain") && widget->isWindow()) return new FrameAccessible(widget);
    if (widget->objectName() == QLatin1String("NoticeBox") || qobject_cast<QMessageBox*>(widget))
        return new AlertAccessible(widget);
    if (auto* panel = dynamic_cast<Panel*>(widget)) return new PanelAccessible(panel);
    // NumberEdit has a class name of its own, so this factory is asked
    // before Qt's is asked for a QLineEdit.
    if (auto* edit = qobject_cast<NumberEdit*>(widget)) return new FieldAccessible(edit);
    if (dynamic_cast<ResultNotice*>(widget)) return new NotificationAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

}  // namespace zunabi::ui
