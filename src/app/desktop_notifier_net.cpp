/*
 * Sends a Notice as a desktop notification through a blocking D-Bus call to the freedesktop
 * notification service on the session bus. MakeDesktopNotifier hands it out as a Notifier. Each
 * notice is reported as delivered or not.
 */
#include "app/desktop_notifier_net.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace corvane {
namespace {

constexpr int kCallTimeoutMs = 5000;  // a notification daemon answers at once; a hung one must not stop the watch

class DesktopNotifier : public Notifier {
public:
    bool notify(const Notice& n) override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus there is nobody to send to, so the notice counts as not delivered.
        if (!bus.isConnected()) return false;
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                           "org.freedesktop.Notifications", "Notify");
        QVariantMap hints;
        hints.insert("desktop-entry", QString("org.corvane.Corvane"));
        // The arguments follow the order of the Notify method: application name, replaces id 0 for
        // a new notice, icon, summary, body, no actions, hints, and -1 for the server's own expiry
        // time.
        call << QString("Corvane") << uint(0) << QString("org.corvane.Corvane") << QString::fromStdString(n.summary)
             << QString::fromStdString(n.body) << QStringList() << hints << -1;
        const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
        // An error reply or no answer within five seconds both give false.
        return reply.type() == QDBusMessage::ReplyMessage;
    }
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier() { return std::make_unique<DesktopNotifier>(); }

}  // namespace corvane
