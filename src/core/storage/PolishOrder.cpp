#include "core/storage/PolishOrder.h"

#include <cstdint>

#include "platform/Text.h"

namespace kalvar {

namespace {

// The collation's weights of each character of code page 1250, read off the engine's own order
// of every character against every other: the letter (one weight for the small and the capital
// letter and its accented forms where the collation does not tell them apart as letters) and the
// place of the character among those sharing that weight. Unused codes weigh 0.
constexpr std::uint8_t kLitera[256] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  // 00
     16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  // 10
      1,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  // 20
     47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  // 30
     63,  64,  67,  68,  72,  73,  76,  77,  78,  79,  80,  81,  82,  85,  86,  89,  // 40
     92,  93,  94,  96, 100, 101, 102, 103, 104, 105, 106, 110, 111, 112, 113, 114,  // 50
    115,  64,  67,  68,  72,  73,  76,  77,  78,  79,  80,  81,  82,  85,  86,  89,  // 60
     92,  93,  94,  96, 100, 101, 102, 103, 104, 105, 106, 116, 117, 118, 119, 120,  // 70
    140,   0, 150,   0, 142, 143, 144, 146,   0, 147,  98, 149,  97, 100, 109, 107,  // 80
      0, 129, 134, 135, 136, 137, 138, 139,   0, 145,  98, 162,  97, 100, 109, 107,  // 90
    122, 154, 155,  83, 141,  65, 130, 156, 160, 132,  98, 123, 148, 151, 131, 108,  // A0
    159, 133, 153,  83, 125, 126, 127, 128, 158,  65,  98, 124,  84, 152,  84, 108,  // B0
     94,  64,  64,  64,  66,  84,  69,  70,  71,  73,  74,  75,  73,  79,  79,  72,  // C0
     72,  87,  88,  90,  91,  91,  91, 121,  95, 101, 101, 101, 101, 105, 100,  99,  // D0
     94,  64,  64,  64,  66,  84,  69,  70,  71,  73,  74,  75,  73,  79,  79,  72,  // E0
     72,  87,  88,  90,  91,  91,  91, 157,  95, 101, 101, 101, 101, 105, 100, 161,  // F0
};

constexpr std::uint8_t kOdmiana[256] = {
      0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 00
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 10
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 20
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 30
      0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,  // 40
      1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0,   0,   0,   0,  // 50
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 60
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 70
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   3,   0,   1,   3,   1,   1,  // 80
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   2,   0,   0,   2,   0,   0,  // 90
      0,   0,   0,   1,   0,   1,   0,   0,   0,   0,   1,   0,   0,   0,   0,   1,  // A0
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   3,   0,   2,   0,  // B0
      3,   3,   5,   7,   1,   1,   1,   1,   1,   3,   1,   1,   5,   3,   5,   5,  // C0
      3,   1,   1,   1,   1,   5,   3,   0,   1,   5,   3,   9,   7,   3,   5,   0,  // D0
      2,   2,   4,   6,   0,   0,   0,   0,   0,   2,   0,   0,   4,   2,   4,   4,  // E0
      2,   0,   0,   0,   0,   4,   2,   0,   0,   4,   2,   8,   6,   2,   4,   0,  // F0
};

}  // namespace

std::string polishSortKey(std::string_view utf8) {
    std::string bajty = utf8ToCp1250(utf8);
    while (!bajty.empty() && bajty.back() == ' ') bajty.pop_back();
    // Letters, a separator below every letter, then the places among equal letters.
    std::string klucz(2 * bajty.size() + 1, '\0');
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        klucz[i] = static_cast<char>(kLitera[b]);
        klucz[bajty.size() + 1 + i] = static_cast<char>(kOdmiana[b]);
    }
    return klucz;
}

std::string polishSortKey(std::string_view utf8, bool isNull) {
    if (isNull) return std::string(1, '\0');
    return '\1' + polishSortKey(utf8);
}

}  // namespace kalvar
