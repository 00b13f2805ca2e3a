#pragma once

#include <QCoreApplication>
#include <QString>

namespace platform {

// The caption of every message box.
inline QString ApplicationTitle() {
    return QCoreApplication::translate("Application", "Tarn Vellamy Oracle");
}

// The caption of every window.
inline QString WindowCaption() {
    return QCoreApplication::translate("Application", "Tarn Vellamy Oracle v1.0");
}

} // namespace platform
