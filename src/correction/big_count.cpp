/*
 * Implements unsigned arithmetic of any size on base 2^64 digits. Values below 2^128 are handled
 * directly in the two inline fields with 128-bit machine arithmetic. Larger ones are unpacked by
 * limbs() into a vector of digits, least significant first, worked on digit by digit, and written
 * back by assign(), which trims leading zero digits. Because every path either keeps m_more empty
 * or trims it, m_more never ends in a zero digit, and the defaulted equality and the size-first
 * comparison rely on that. Decimal text is made by repeated division by 10^19 and parsed by
 * multiply-and-add per digit.
 */
#include "big_count.h"

#include <algorithm>
#include <ostream>

namespace velsora {
namespace {

using Wide = unsigned __int128;
using Limbs = std::vector<std::uint64_t>;

// The largest power of ten that fits in 64 bits, so each division in toString peels off 19 decimal
// digits at once.
constexpr std::uint64_t kDecimalChunk = 10'000'000'000'000'000'000ULL; // 10^19
constexpr std::size_t kDecimalChunkDigits = 19;

// Drops zero digits from the most significant end so that the digit count alone orders two values;
// an all-zero vector becomes empty, which stands for zero.
void trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
}

// Divides by a small divisor in place and returns the remainder.
std::uint64_t divideSmall(Limbs& limbs, std::uint64_t divisor) {
    // Long division from the top digit down: the carried remainder is below the divisor, so
    // remainder * 2^64 + digit fits in 128 bits and each quotient digit fits in 64 bits.
    Wide remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        const Wide current = (remainder << 64) | *limb;
        *limb = static_cast<std::uint64_t>(current / divisor);
        remainder = current % divisor;
    }
    trim(limbs);
    return static_cast<std::uint64_t>(remainder);
}

// Both vectors must be trimmed: the longer one is then the larger value, and equal lengths are
// compared from the top digit down.
int compareLimbs(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

} // namespace

BigCount::BigCount(std::uint64_t value) : m_low(value) {}

BigCount::Limbs BigCount::limbs() const {
    // Always starts with two digits even when m_high is zero, so the trim below is what removes
    // them for small values.
    Limbs limbs{m_low, m_high};
    limbs.insert(limbs.end(), m_more.begin(), m_more.end());
    trim(limbs);
    return limbs;
}

void BigCount::assign(Limbs limbs) {
    trim(limbs);
    m_low = limbs.size() > 0 ? limbs[0] : 0;
    m_high = limbs.size() > 1 ? limbs[1] : 0;
    // Everything above the second digit goes to m_more; min keeps the start iterator inside the
    // vector when fewer than two digits remain.
    m_more.assign(limbs.begin() + std::min<std::size_t>(limbs.size(), 2), limbs.end());
}

std::optional<BigCount> BigCount::parse(std::string_view decimal) {
    if (decimal.empty() || decimal.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Horner's rule over decimal digits: "305" goes 0, 3, 30, 305; leading zeros are accepted and
    // vanish.
    BigCount value;
    for (char digit : decimal) {
        value *= BigCount(10);
        value += BigCount(static_cast<std::uint64_t>(digit - '0'));
    }
    return value;
}

std::optional<std::uint64_t> BigCount::toUint64() const {
    // Any digit above the lowest makes the value at least 2^64.
    if (m_high != 0 || !m_more.empty()) {
        return std::nullopt;
    }
    return m_low;
}

double BigCount::toDouble() const {
    double value = 0;
    const Limbs digits = limbs();
    for (auto limb = digits.rbegin(); limb != digits.rend(); ++limb) {
        // Horner's rule in base 2^64 from the top digit; low digits are rounded away once the
        // value passes 53 bits.
        value = value * 18446744073709551616.0 + static_cast<double>(*limb);
    }
    return value;
}

std::string BigCount::toString() const {
    Limbs rest = limbs();
    if (rest.empty()) {
        return "0";
    }
    std::vector<std::uint64_t> chunks;
    while (!rest.empty()) {
        // Each division yields the next 19 decimal digits from the low end, so chunks ends up
        // least significant first.
        chunks.push_back(divideSmall(rest, kDecimalChunk));
    }
    // The top chunk is written without padding and every lower chunk is left-padded to 19 digits;
    // e.g. 10^19 gives chunks [0, 1] and the text "1" followed by nineteen zeros.
    std::string text = std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        const std::string digits = std::to_string(*chunk);
        text.append(kDecimalChunkDigits - digits.size(), '0');
        text += digits;
    }
    return text;
}

BigCount& BigCount::operator+=(const BigCount& other) {
    if (m_more.empty() && other.m_more.empty()) {
        const Wide a = (Wide{m_high} << 64) | m_low;
        const Wide b = (Wide{other.m_high} << 64) | other.m_low;
        const Wide sum = a + b;
        m_low = static_cast<std::uint64_t>(sum);
        m_high = static_cast<std::uint64_t>(sum >> 64);
        // Both operands are below 2^128, so the sum overflows by at most one bit; a wrapped result
        // smaller than an operand shows the carry, which becomes the third digit.
        if (sum < a) {
            m_more.push_back(1);
        }
        return *this;
    }
    Limbs a = limbs();
    const Limbs b = other.limbs();
    // One extra digit receives the final carry; assign trims it again when it stays zero.
    a.resize(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Wide sum = Wide{a[i]} + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<std::uint64_t>(sum);
        carry = static_cast<std::uint64_t>(sum >> 64);
    }
    assign(std::move(a));
    return *this;
}

BigCount& BigCount::operator-=(const BigCount& other) {
    // Equal values also take this path and give zero, which is the exact result.
    if (*this <= other) {
        *this = BigCount();
        return *this;
    }
    // Here this value is larger than other, so other is also below 2^128 and the 128-bit
    // subtraction cannot underflow.
    if (m_more.empty()) {
        const Wide difference =
            ((Wide{m_high} << 64) | m_low) - ((Wide{other.m_high} << 64) | other.m_low);
        m_low = static_cast<std::uint64_t>(difference);
        m_high = static_cast<std::uint64_t>(difference >> 64);
        return *this;
    }
    Limbs a = limbs();
    const Limbs b = other.limbs();
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // needed can reach 2^64 when b[i] is the maximum and a borrow is pending, hence the
        // 128-bit type; adding 2^64 before subtracting keeps the expression non-negative.
        const Wide needed = Wide{i < b.size() ? b[i] : 0} + borrow;
        borrow = Wide{a[i]} < needed ? 1 : 0;
        a[i] = static_cast<std::uint64_t>((Wide{borrow} << 64) + a[i] - needed);
    }
    assign(std::move(a));
    return *this;
}

BigCount& BigCount::operator*=(const BigCount& other) {
    // Two single-digit factors give a product below 2^128, which fits the inline pair.
    if (m_high == 0 && other.m_high == 0 && m_more.empty() && other.m_more.empty()) {
        const Wide product = Wide{m_low} * other.m_low;
        m_low = static_cast<std::uint64_t>(product);
        m_high = static_cast<std::uint64_t>(product >> 64);
        return *this;
    }
    const Limbs a = limbs();
    const Limbs b = other.limbs();
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // a * b + product + carry is at most (2^64 - 1)^2 + 2(2^64 - 1) = 2^128 - 1, so the
            // term never overflows 128 bits.
            const Wide term = Wide{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(term);
            carry = static_cast<std::uint64_t>(term >> 64);
        }
        // No earlier row wrote this slot (row i' reaches at most i' + b.size()), so the carry is
        // stored rather than added.
        product[i + b.size()] = carry;
    }
    assign(std::move(product));
    return *this;
}

std::strong_ordering operator<=>(const BigCount& a, const BigCount& b) {
    // With both values below 2^128, the high digit decides first and the low digit breaks ties.
    if (a.m_more.empty() && b.m_more.empty()) {
        if (a.m_high != b.m_high) {
            return a.m_high <=> b.m_high;
        }
        return a.m_low <=> b.m_low;
    }
    return compareLimbs(a.limbs(), b.limbs()) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigCount& count) {
    return out << count.toString();
}

} // namespace velsora
