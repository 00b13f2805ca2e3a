#pragma once

#include <QDate>
#include <QString>

namespace platform {
class Desktop;
}

namespace modHelp {

// Every fifteen days, counted from the last offer (or the first start), asks whether to look for
// an update and opens the download page on Yes. The date of the last offer is kept scrambled in
// the per-user setting "Settings" of the given application name.
void UpdateReminder(platform::Desktop& desktop, const QString& applicationName);

// The key and the value as they are stored.
QString ReminderKey();
QString ReminderValue(const QDate& date);

} // namespace modHelp
