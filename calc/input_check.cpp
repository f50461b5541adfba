#include "calc/input_check.h"

namespace calc {
namespace {

Refusal Missing(const char16_t* item, InputField focus)
{
    Refusal refusal;
    refusal.kind = RefusalKind::MissingValue;
    refusal.item = QString::fromUtf16(item);
    refusal.focus = focus;
    return refusal;
}

}  // namespace

std::optional<Refusal> CheckInputs(const ConvertedInputs& in)
{
    if (in.e == 0)
        return Missing(u"e", InputField::Roughness);
    if (in.D == 0)
        return Missing(u"D", InputField::Diameter);
    if (in.L == 0)
        return Missing(u"L", InputField::Length);
    if (in.rho == 0)
        return Missing(u"ρ", InputField::Density);
    if (in.mu == 0)
        return Missing(u"μ", InputField::Viscosity);
    if (in.V == 0)
        return Missing(u"V", InputField::Flow);
    if (in.multi && in.N == 0)
        return Missing(u"N", InputField::Tubes);
    return std::nullopt;
}

}  // namespace calc
