// The LAN offer's datagram: written as compact JSON, read with every field checked.
#include "net/offer.h"

#include "net/invite.h"
#include "net/json_fields.h"
#include "shared/modMain.h"

#include <QJsonDocument>

namespace net {

// Writes an offer as a JSON object and reads one back, refusing whatever does not fit. The reader
// takes the same eight keys the writer sets, so a change to one side needs the same change on the
// other. Field errors gather in one reader object and are reported at the end.
QByteArray encodeOffer(const Offer& offer)
{
    QJsonObject o;
    o[QLatin1String("game")] = QStringLiteral("brontix2");
    o[QLatin1String("v")] = kProtocolVersion;
    o[QLatin1String("code")] = offer.code;
    o[QLatin1String("host")] = offer.hostName;
    o[QLatin1String("port")] = offer.port;
    o[QLatin1String("players")] = offer.players;
    o[QLatin1String("seats")] = offer.seats;
    o[QLatin1String("started")] = offer.started;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Offer> decodeOffer(const QByteArray& datagram, QString* why)
{
    // A null why is allowed; on success the caller's string stays untouched.
    const auto refuse = [why](const QString& text) -> std::optional<Offer> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (datagram.size() > kMaxOfferBytes)
        return refuse(QStringLiteral("oversized: ") + QString::number(datagram.size()) + QStringLiteral(" bytes"));
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(datagram, &parse);
    // An empty datagram, which withdraws an offer on the broker, ends here too, so callers must
    // handle it beforehand.
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(QStringLiteral("not a JSON object"));
    JsonFields f(doc.object());
    // A missing or malformed field has already failed f; it is refused below with that error, not
    // as another game's.
    if (f.text("game", TextKind::Token, 1, 16) != QLatin1String("brontix2") && f.ok())
        return refuse(QStringLiteral("another game's announcement"));
    if (f.integer("v", 1, 1000) != kProtocolVersion && f.ok())
        return refuse(QStringLiteral("another version of the game"));
    Offer offer;
    offer.code = f.text("code", TextKind::Token, InviteCode::kLength, InviteCode::kLength);
    offer.hostName = f.text("host", TextKind::Plain, 0, modMain::kMaxNameLength);
    offer.port = static_cast<quint16>(f.integer("port", 1, 65535));
    offer.seats = static_cast<int>(f.integer("seats", 2, kMaxSeats));
    // Needs seats read first: with 2 seats, 3 players are refused.
    offer.players = static_cast<int>(f.integer("players", 1, offer.seats));
    offer.started = f.boolean("started");
    f.only({"game", "v", "code", "host", "port", "players", "seats", "started"});
    // The range check above lets 3 through.
    if (f.ok() && offer.seats % 2 != 0)
        f.fail(QStringLiteral("seats"), QStringLiteral("2 or 4 expected"));
    const std::optional<InviteCode> code = InviteCode::parse(offer.code);
    // The code must read back exactly as it was sent, so another spelling that parses is still
    // refused.
    if (f.ok() && (!code || code->text() != offer.code))
        f.fail(QStringLiteral("code"), QStringLiteral("not an invite code"));
    if (!f.ok())
        return refuse(f.error());
    return offer;
}

} // namespace net
