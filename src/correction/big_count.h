#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velsora {

// An exact unsigned count of any size. The chord sequences and answers of a long exercise with
// many chords allowed outgrow 64 bits (and would lose digits in a double), yet their numbers are
// shown, compared and counted down one by one when a single answer is looked up.
class BigCount {
public:
    BigCount() = default;
    // Implicit, so that small literals and 64-bit counts mix with big ones.
    BigCount(std::uint64_t value);

    // A decimal number of any length, digits only; nullopt for anything else.
    static std::optional<BigCount> parse(std::string_view decimal);

    bool isZero() const { return m_low == 0 && m_high == 0 && m_more.empty(); }
    // The value when it fits in 64 bits.
    std::optional<std::uint64_t> toUint64() const;
    // The nearest double, for percentages and sizes shown to the user.
    double toDouble() const;
    std::string toString() const;

    BigCount& operator+=(const BigCount& other);
    // Subtracts a value no larger than this one; a larger one leaves zero.
    BigCount& operator-=(const BigCount& other);
    BigCount& operator*=(const BigCount& other);

    friend BigCount operator+(BigCount a, const BigCount& b) { return a += b; }
    friend BigCount operator-(BigCount a, const BigCount& b) { return a -= b; }
    friend BigCount operator*(BigCount a, const BigCount& b) { return a *= b; }
    friend bool operator==(const BigCount& a, const BigCount& b) = default;
    friend std::strong_ordering operator<=>(const BigCount& a, const BigCount& b);

    friend std::ostream& operator<<(std::ostream& out, const BigCount& count);

private:
    using Limbs = std::vector<std::uint64_t>;
    // Base 2^64 digits, least significant first, without leading zero digits.
    Limbs limbs() const;
    void assign(Limbs limbs);

    // The two lowest digits live inline, so that counts below 2^128 (nearly all of them) cost
    // no allocation; m_more holds the digits above, and is empty below 2^128.
    std::uint64_t m_low = 0;
    std::uint64_t m_high = 0;
    Limbs m_more;
};

} // namespace velsora
