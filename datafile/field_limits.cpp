#include "datafile/field_limits.h"

namespace datafile {
namespace {

bool Within(Field field, Field first, Field last)
{
    return static_cast<int>(field) >= static_cast<int>(first) && static_cast<int>(field) <= static_cast<int>(last);
}

}  // namespace

int FieldMaxLength(Field field)
{
    switch (field) {
    case Field::Text9: return StraightLengthMaxLength;
    case Field::TextD:
    case Field::Text2:
    case Field::Combo2:
    case Field::Textden:
    case Field::Textvis:
    case Field::TextV:
    case Field::TextH: return TextBoxMaxLength;
    default: break;
    }
    if (Within(field, Field::KakudaiText1_0, Field::KakudaiText1_19)
        || Within(field, Field::FrmsttikText1_0, Field::FrmsttikText1_4))
        return TextBoxMaxLength;
    return 0;
}

}  // namespace datafile
