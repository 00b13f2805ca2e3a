#include "QtDesktop.h"

#include "ApplicationTitle.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

// Windows' common dialogs show a filter's description as given; Qt's would append the pattern
// again, so the details are hidden and the description stands alone.
void Configure(QFileDialog& box, const FileDialog& dialog) {
    box.setWindowTitle(dialog.title);
    box.setNameFilter(dialog.filter);
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.defaultSuffix);
}

std::optional<QString> Ask(QFileDialog& box) {
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().constFirst();
}

} // namespace

QtDesktop::QtDesktop() : QtDesktop(Locations{}) {}

QtDesktop::QtDesktop(Locations locations) : m_locations(std::move(locations)) {}

QtDesktop::~QtDesktop() = default;

MessageAnswer QtDesktop::message(QWidget* parent, const QString& text, MessageIcon icon,
                                 MessageButtons buttons) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    ApplicationTitle(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    parent);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

std::optional<QString> QtDesktop::askSaveFileName(QWidget* parent, const FileDialog& dialog) {
    QFileDialog box(parent);
    Configure(box, dialog);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    return Ask(box);
}

std::optional<QString> QtDesktop::askOpenFileName(QWidget* parent, const FileDialog& dialog) {
    QFileDialog box(parent);
    Configure(box, dialog);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
    return Ask(box);
}

bool QtDesktop::isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool QtDesktop::openUrl(const QString& address) {
    if (!isWebAddress(address))
        return false;
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

QSettings& QtDesktop::settingsFor(const QString& application) {
    if (!m_settings || m_settingsApplication != application) {
        if (m_settings)
            m_settings->sync();
        m_settingsApplication = application;
        if (m_locations.settingsFile.isEmpty()) {
            m_settings = std::make_unique<QSettings>(QSettings::UserScope,
                                                     QStringLiteral("Tarn Vellamy"), application);
        } else {
            m_settings =
                std::make_unique<QSettings>(m_locations.settingsFile, QSettings::IniFormat);
        }
    }
    return *m_settings;
}

QString QtDesktop::settingPath(const QString& application, const QString& section,
                               const QString& key) const {
    const QString path = section + QLatin1Char('/') + key;
    // One INI file may hold several applications' settings; the native store has one per name.
    return m_locations.settingsFile.isEmpty() ? path : application + QLatin1Char('/') + path;
}

QString QtDesktop::readSetting(const QString& application, const QString& section,
                               const QString& key) {
    return settingsFor(application).value(settingPath(application, section, key)).toString();
}

void QtDesktop::writeSetting(const QString& application, const QString& section, const QString& key,
                             const QString& value) {
    settingsFor(application).setValue(settingPath(application, section, key), value);
}

void QtDesktop::flushSettings() {
    if (m_settings)
        m_settings->sync();
}

QDate QtDesktop::today() {
    return QDate::currentDate();
}

void QtDesktop::seedRandomFromClock() {
    m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

int QtDesktop::randomBetween(int lowest, int highest) {
    return m_random.bounded(lowest, highest + 1);
}

void QtDesktop::clearClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

bool QtDesktop::claimSingleInstance() {
    if (m_instanceLock)
        return true;
    QString folder = m_locations.lockFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/tarn-vellamy-oracle.lock"));
    // A running instance's lock never ages out; one left by a dead process is recognised by its
    // process id and taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_instanceLock = std::move(lock);
    return true;
}

} // namespace platform
