// Writing and checked reading of the match settings' JSON object.
#include "shared/settings_json.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <cmath>
#include <cstdint>

namespace settingsjson {

namespace {

// Converts MatchSettings to a flat JSON object and back, driven by two tables that pair a field
// name with a member pointer. write and read walk the same tables, so a row serves both
// directions; gravity is handled apart because it has two written forms. Reader records a fault,
// read asks for no further table fields once there is one and then drops the partly filled
// settings, and Fault::reason builds the translated sentence only when asked.
constexpr int kTenthsPerUnit = 10;

// A whole-number setting: its field, its words and its range.
struct WholeSetting {
    const char* key;
    const char* what;
    int min;
    int max;
    // A member pointer, so one row can reach the field in whichever settings object is being
    // written or filled.
    std::int16_t modMain::MatchSettings::*value;
};

// Rows follow the order of kKeys after gravity, because that order decides which fault is
// reported. Ranges must fit 16 bits, as read casts to that. QT_TRANSLATE_NOOP only marks the words
// for the translation tools; the lookup happens in Fault::reason.
constexpr WholeSetting kWholeSettings[] = {
    {"gameType", QT_TRANSLATE_NOOP("replay", "game type"), 1, 2, &modMain::MatchSettings::intGameType},
    {"timeOfDay", QT_TRANSLATE_NOOP("replay", "time of day"), modMain::kRandomTime, modMain::kNight, &modMain::MatchSettings::intTimeOfDay},
    {"fragLimit", QT_TRANSLATE_NOOP("replay", "frag limit"), 1, modMain::kFragLimitMax, &modMain::MatchSettings::intFragLimit},
    {"windExtremity", QT_TRANSLATE_NOOP("replay", "wind"), 0, modMain::kWindExtremityMax, &modMain::MatchSettings::intWindExtremity},
    {"buildingHeight", QT_TRANSLATE_NOOP("replay", "building height"), modMain::kBuildingHeightMin, modMain::kBuildingHeightMax,
     &modMain::MatchSettings::intBuildingHeight},
};

// Like WholeSetting but without a range: the JSON type is the whole check.
struct BoolSetting {
    const char* key;
    const char* what;
    bool modMain::MatchSettings::*value;
};

constexpr BoolSetting kBoolSettings[] = {
    {"windGusts", QT_TRANSLATE_NOOP("replay", "wind gusts setting"), &modMain::MatchSettings::blnWindGusts},
    {"music", QT_TRANSLATE_NOOP("replay", "music setting"), &modMain::MatchSettings::blnMusic},
};

// Reads the fields one at a time, each checked for its type and range; the first fault is kept.
class Reader {
public:
    explicit Reader(const QJsonObject& object) : m_object(object) {}

    // Checks presence, type, wholeness and range in that order; an undefined value is not a double
    // either, so absence has to be tested first to be reported as Missing. The result stays in the
    // written form, so gravity in tenths comes back as 98.
    std::optional<double> number(const char* key, const char* what, bool whole, double min, double max)
    {
        const QJsonValue v = m_object.value(QLatin1StringView(key));
        Fault f{Fault::Kind::Missing, QString::fromLatin1(key), what, whole, min, max, 0};
        if (v.isUndefined())
            return fail(f);
        if (!v.isDouble())
            return fail(kind(f, Fault::Kind::NotANumber));
        const double d = v.toDouble();
        // JSON has a single number type, so 3.0 passes as whole and 3.5 does not.
        if (whole && d != std::floor(d))
            return fail(kind(f, Fault::Kind::NotWhole));
        // Phrased as "not inside" so that a NaN, which fails both comparisons, is refused too.
        if (!(d >= min && d <= max)) {
            f.value = d;
            return fail(kind(f, Fault::Kind::OutOfRange));
        }
        return d;
    }

    std::optional<bool> boolean(const char* key, const char* what)
    {
        const QJsonValue v = m_object.value(QLatin1StringView(key));
        Fault f{Fault::Kind::Missing, QString::fromLatin1(key), what, false, 0, 0, 0};
        if (v.isUndefined())
            return fail(f);
        if (!v.isBool())
            return fail(kind(f, Fault::Kind::NotBoolean));
        return v.toBool();
    }

    std::optional<Fault> fault;

private:
    static Fault kind(Fault f, Fault::Kind k)
    {
        f.kind = k;
        return f;
    }
    // Overwrites any earlier fault; the first one survives because read stops calling once fault
    // is set. nullopt_t converts to the optional of both number and boolean.
    std::nullopt_t fail(const Fault& f)
    {
        fault = f;
        return std::nullopt;
    }

    // A reference only, so the object has to outlive the Reader.
    const QJsonObject& m_object;
};

} // namespace

// A plain cast would cut a product just below a whole number down to the tenth beneath it.
int gravityTenths(double gravity) { return static_cast<int>(std::lround(gravity * kTenthsPerUnit)); }

double gravityOfTenths(int tenths) { return static_cast<double>(tenths) / kTenthsPerUnit; }

QString shownNumber(double value)
{
    // Format 'g' with six digits would show 1234567 as 1.23457e+06, so whole numbers take the
    // integer path. The limit of 1e15 keeps the cast well inside qint64.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 6);
}

QJsonObject write(const modMain::MatchSettings& settings, Gravity gravity)
{
    QJsonObject o;
    if (gravity == Gravity::Tenths)
        o[QLatin1StringView("gravity")] = gravityTenths(settings.dblGravity);
    else
        o[QLatin1StringView("gravity")] = settings.dblGravity;
    for (const WholeSetting& s : kWholeSettings)
        o[QLatin1StringView(s.key)] = settings.*s.value;
    for (const BoolSetting& s : kBoolSettings)
        o[QLatin1StringView(s.key)] = settings.*s.value;
    return o;
}

Read read(const QJsonObject& object, Gravity gravity)
{
    Read r;
    Reader in(object);
    modMain::MatchSettings& m = r.settings;
    // Tenths must be whole, 5 .. 200; the value form accepts any fraction from 0.5 to 20, so 9.85
    // is kept as it is.
    if (gravity == Gravity::Tenths) {
        if (const auto g = in.number("gravity", QT_TRANSLATE_NOOP("replay", "gravity"), true, modMain::kGravityTenthsMin, modMain::kGravityTenthsMax))
            m.dblGravity = gravityOfTenths(static_cast<int>(*g));
    } else if (const auto g = in.number("gravity", QT_TRANSLATE_NOOP("replay", "gravity"), false, gravityOfTenths(modMain::kGravityTenthsMin),
                                        gravityOfTenths(modMain::kGravityTenthsMax))) {
        m.dblGravity = *g;
    }
    for (const WholeSetting& s : kWholeSettings)
        if (!in.fault)
            if (const auto v = in.number(s.key, s.what, true, s.min, s.max))
                m.*s.value = static_cast<std::int16_t>(*v);
    for (const BoolSetting& s : kBoolSettings)
        if (!in.fault)
            if (const auto v = in.boolean(s.key, s.what))
                m.*s.value = *v;
    // Fields read before the fault are dropped as well, so the caller gets either a complete set
    // or the defaults.
    if (in.fault) {
        r.fault = in.fault;
        r.settings = {};
    }
    return r;
}

QString Fault::reason() const
{
    const QString w = QCoreApplication::translate("replay", what);
    switch (kind) {
    case Kind::Missing:
        return QCoreApplication::translate("replay", "the %1 is missing").arg(w);
    // The sentence depends on what the field needs, not on the kind of fault: text in fragLimit
    // also gives "must be a whole number".
    case Kind::NotANumber:
    case Kind::NotWhole:
        return whole ? QCoreApplication::translate("replay", "the %1 must be a whole number").arg(w) : QCoreApplication::translate("replay", "the %1 must be a number").arg(w);
    case Kind::OutOfRange:
        // The single arg call fills all four places in one pass, so a percent sign inside an
        // inserted text is not taken for a marker.
        return QCoreApplication::translate("replay", "the %1 must be %2 to %3, not %4").arg(w, shownNumber(min), shownNumber(max), shownNumber(value));
    case Kind::NotBoolean:
        return QCoreApplication::translate("replay", "the %1 must be true or false").arg(w);
    }
    return {};
}

} // namespace settingsjson
