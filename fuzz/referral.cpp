// Whatever the refer-a-friend boxes hold, the composed address has exactly the six keys, each
// with its own value.

#include "shell/Referral.h"

#include "FuzzCheck.h"

#include <QUrl>
#include <QUrlQuery>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    QString values[5];
    for (int i = 0; i < 5 && i < parts.size(); ++i)
        values[i] = QString::fromUtf8(parts[i]);
    const modTellAFriend::Referral referral{values[0], values[1], values[2], values[3], values[4]};

    const QString address = modTellAFriend::ReferAFriendAddress(referral);
    const QUrl url(address, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid());
    FUZZ_CHECK(!url.hasFragment());
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    FUZZ_CHECK(items.size() == 6);
    for (int i = 0; i < 6; ++i)
        FUZZ_CHECK(items[i].first == QStringLiteral("taf%1").arg(i + 1));
    FUZZ_CHECK(items[0].second == referral.name && items[1].second == referral.email &&
               items[2].second == referral.message && items[3].second == referral.friendName &&
               items[4].second == referral.friendEmail);
    return 0;
}
