// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_settings.h"

#include "parameters.h"
#include "presets.h"
#include "text_size.h"
#include "utf8_text.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// Writes the map window's state to its settings and reads it back. Saving and loading must agree
// on the keys; a parameter's box is keyed by its name in the parameter table, so a renamed
// parameter no longer finds its saved text. Field texts are stored as typed, without validation.
// Loading starts from a default MapWindowSettings and passes each default text as the fallback for
// its key.
QString textKey(Parameter p) { return QStringLiteral("scenario/") + fromUtf8(parameterInfo(p).name); }

void saveAxis(QSettings& s, const QString& group, const AxisEntry& axis)
{
    s.setValue(group + QStringLiteral("/parameter"), fromUtf8(parameterInfo(axis.parameter).name));
    s.setValue(group + QStringLiteral("/from"), axis.from);
    s.setValue(group + QStringLiteral("/to"), axis.to);
    s.setValue(group + QStringLiteral("/steps"), axis.steps);
}

QString text(const QSettings& s, const QString& key, const QString& fallback)
{
    // An absent key gives an invalid QVariant, which fails this test, so the caller's fallback
    // stands.
    const QVariant value = s.value(key);
    return value.canConvert<QString>() && !value.isNull() ? value.toString() : fallback;
}

AxisEntry loadAxis(const QSettings& s, const QString& group, const AxisEntry& fallback)
{
    AxisEntry axis = fallback;
    // An absent or unknown name keeps the fallback's parameter; the other three texts are read
    // independently of it.
    if (const std::optional<Parameter> p = parameterNamed(text(s, group + QStringLiteral("/parameter"), {}).toStdString()))
        axis.parameter = *p;
    axis.from = text(s, group + QStringLiteral("/from"), fallback.from);
    axis.to = text(s, group + QStringLiteral("/to"), fallback.to);
    axis.steps = text(s, group + QStringLiteral("/steps"), fallback.steps);
    return axis;
}

// The preset kept: its id, or in a file saved before ids its title, read as its id.
QString presetId(const QSettings& s, const QString& fallback)
{
    const QString saved = text(s, QStringLiteral("scenario/preset"), fallback);
    const Preset* preset = presetNamed(saved.toStdString());
    // A name that matches no preset becomes an empty id, not the fallback.
    return preset ? fromUtf8(preset->id) : QString();
}

} // namespace

std::unique_ptr<QSettings> openMapSettings()
{
    // IniFormat keeps a per-user text file even on platforms where the native format is not a
    // file.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trelvin"),
                                       QStringLiteral("zavrelo-mappa"));
}

void saveMapSettings(QSettings& s, const MapWindowSettings& values)
{
    const MapEntries& e = values.entries;
    s.setValue(QStringLiteral("scenario/preset"), e.preset);
    for (const ParameterInfo& info : parameterTable())
        s.setValue(textKey(info.parameter), e.texts[static_cast<std::size_t>(info.parameter)]);
    saveAxis(s, QStringLiteral("x"), e.x);
    saveAxis(s, QStringLiteral("y"), e.y);
    s.setValue(QStringLiteral("ticks"), e.ticks);
    s.setValue(QStringLiteral("window/geometry"), values.geometry);
    s.setValue(QStringLiteral("window/splitter"), values.splitter);
    s.setValue(QStringLiteral("files/folder"), values.folder);
    s.setValue(QStringLiteral("window/zoom"), values.zoomStep);
    s.setValue(QStringLiteral("speed/msPerCellTick"), values.msPerCellTick);
    s.setValue(QStringLiteral("speed/computing"), values.computing);
}

MapWindowSettings loadMapSettings(const QSettings& s)
{
    MapWindowSettings values;
    MapEntries& e = values.entries;
    e.preset = presetId(s, e.preset);
    for (const ParameterInfo& info : parameterTable()) {
        // t still holds the default text here, so it serves as its own fallback.
        QString& t = e.texts[static_cast<std::size_t>(info.parameter)];
        t = text(s, textKey(info.parameter), t);
    }
    e.x = loadAxis(s, QStringLiteral("x"), e.x);
    e.y = loadAxis(s, QStringLiteral("y"), e.y);
    e.ticks = text(s, QStringLiteral("ticks"), e.ticks);
    values.geometry = s.value(QStringLiteral("window/geometry")).toByteArray();
    values.splitter = s.value(QStringLiteral("window/splitter")).toByteArray();
    values.folder = text(s, QStringLiteral("files/folder"), {});
    values.zoomStep = zoomStepWithin(s.value(QStringLiteral("window/zoom"), 0).toInt());
    bool read = false;
    const double rate = s.value(QStringLiteral("speed/msPerCellTick")).toDouble(&read);
    // Zero stays reserved for "not measured": an unreadable, infinite, NaN or non-positive rate
    // becomes 0, whereas 5000 is clamped to 1000 and 1e-12 is raised to 1e-8.
    values.msPerCellTick = read && std::isfinite(rate) && rate > 0 ? std::clamp(rate, fastestRate, slowestRate) : 0;
    values.computing = s.value(QStringLiteral("speed/computing"), false).toBool();
    return values;
}

} // namespace zavrelo
