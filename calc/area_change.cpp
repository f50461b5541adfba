#include "calc/area_change.h"

#include "calc/bore_table.h"
#include "calc/numeric_text.h"

#include <cmath>

namespace calc {
namespace {

bool usable(const QString& text) { return ReadNumber(text) > 0; }

float velocity(float V, double diameterMm)
{
    const double radius = diameterMm / 2000;
    return static_cast<float>(static_cast<double>(V) / 3600 / (radius * radius * 3.14));
}

// Adds one term to the running sum; false when anything leaves the finite range.
bool accumulate(float& sum, double term)
{
    sum = static_cast<float>(sum + term);
    return std::isfinite(term) && std::isfinite(sum);
}

}  // namespace

std::optional<float> ExpansionLoss(float V, const DiameterTexts& d)
{
    float sum = 0.0f;
    for (int r = 0; r < AreaChangeRows; ++r) {
        const DiameterPair fields = ExpansionFields(r);
        const QString& before = d[static_cast<std::size_t>(fields.before)];
        const QString& after = d[static_cast<std::size_t>(fields.after)];
        if (!usable(before))
            continue;
        const float u1 = velocity(V, ReadNumber(before));
        float u2 = 0.0f;
        if (IsInfinityMarker(after))
            u2 = 0.0f;
        else if (usable(after))
            u2 = velocity(V, ReadNumber(after));
        else
            continue;
        const double difference = static_cast<double>(u1) - u2;
        if (!std::isfinite(u1) || !std::isfinite(u2) || !accumulate(sum, difference * difference / 2))
            return std::nullopt;
    }
    return sum;
}

std::optional<float> ContractionLoss(float V, const DiameterTexts& d)
{
    float sum = 0.0f;
    for (int r = 0; r < AreaChangeRows; ++r) {
        const DiameterPair fields = ContractionFields(r);
        const QString& before = d[static_cast<std::size_t>(fields.before)];
        const QString& after = d[static_cast<std::size_t>(fields.after)];
        float K = 0.0f;
        if (IsInfinityMarker(before)) {
            if (!usable(after))
                continue;
            K = 0.5f;
        } else if (usable(before) && usable(after)) {
            const double ratio = ReadNumber(after) / ReadNumber(before);
            K = static_cast<float>((1 - ratio * ratio) / 2);
        } else {
            continue;
        }
        const float u2 = velocity(V, ReadNumber(after));
        if (!std::isfinite(u2) || !std::isfinite(K)
            || !accumulate(sum, static_cast<double>(K) * u2 * u2 / 2))
            return std::nullopt;
    }
    return sum;
}

}  // namespace calc
