#include "calc/mixer_factor.h"

#include "calc/numeric_text.h"

#include <cmath>
#include <optional>

namespace calc {
namespace {

MixerFactorResult badCoefficient(MixerCoefficient which)
{
    MixerFactorResult result;
    result.ok = false;
    result.badCoefficient = true;
    result.coefficient = which;
    return result;
}

MixerFactorResult factorOf(double value)
{
    MixerFactorResult result;
    result.factor = static_cast<float>(value);
    result.ok = std::isfinite(result.factor);
    return result;
}

}  // namespace

MixerFactorResult MixerFactor(float Re, const MixerCoefficientTexts& coefficients)
{
    const double ln10 = std::log(10.0);
    if (Re < 10.0f) {
        const std::optional<double> kol = ParseNumber(coefficients.kol);
        if (!kol)
            return badCoefficient(MixerCoefficient::KOL);
        return factorOf(*kol);
    }
    if (Re >= 10.0f && Re <= 2000.0f) {
        const std::optional<double> kprimeOl = ParseNumber(coefficients.kprimeOl);
        if (!kprimeOl)
            return badCoefficient(MixerCoefficient::KprimeOL);
        const std::optional<double> kol = ParseNumber(coefficients.kol);
        if (!kol)
            return badCoefficient(MixerCoefficient::KOL);
        const double x = 0.8931 * std::log(static_cast<double>(Re)) / ln10 + 0.0611;
        return factorOf(*kprimeOl * std::pow(10.0, x) + *kol);
    }
    if (Re > 2000.0f) {
        const std::optional<double> kot = ParseNumber(coefficients.kot);
        if (!kot)
            return badCoefficient(MixerCoefficient::KOT);
        const double x = 0.09117 * std::log(static_cast<double>(Re)) / ln10 + 0.06078;
        return factorOf(*kot * std::pow(10.0, x));
    }
    return factorOf(0.0);
}

}  // namespace calc
