// The any-size model's reader and writers as the tests call them: one pair
// of typed texts read at a time, all in GMP; a writer's text and the error
// that stopped it together.
#pragma once

#include "any_size/any_size_conversion.h"
#include "any_size/big_number.h"
#include "conversion/conversion.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

// WHOLE.FRACTION as the any-size model reads it, its notices to notices.
inline zunabi::BigRatio ReadBigRatio(std::int32_t radix, std::string_view whole, std::string_view fraction,
                                     zunabi::NoticeSink& notices)
{
    zunabi::NumberRead read;
    zunabi::Expected<zunabi::ReadValue> value =
        zunabi::ReadAnySize(radix, zunabi::PointText{whole, fraction}, read, notices, zunabi::Arithmetic::GmpOnly);
    return std::get<zunabi::BigRatio>(std::move(*value));
}

// The same in lowest terms.
inline mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction,
                               zunabi::NoticeSink& notices)
{
    zunabi::BigRatio ratio = ReadBigRatio(radix, whole, fraction, notices);
    mpq_class value(ratio.numerator, ratio.denominator);
    value.canonicalize();
    return value;
}

// P/Q as the any-size model reads it.
inline zunabi::Expected<zunabi::BigRatio> ReadBigQuotient(std::int32_t radix, std::string_view p, std::string_view q,
                                                          zunabi::NoticeSink& notices)
{
    zunabi::NumberRead read;
    zunabi::Expected<zunabi::ReadValue> value =
        zunabi::ReadAnySize(radix, zunabi::RatioText{p, q}, read, notices, zunabi::Arithmetic::GmpOnly);
    if (!value) return std::move(value).TakeError();
    return std::get<zunabi::BigRatio>(std::move(*value));
}

// What a writer wrote, and the error that stopped it.
struct BigWritten : zunabi::WrittenNumber {
    std::optional<zunabi::Message> error;
    bool Complete() const { return !error && zunabi::WrittenNumber::Complete(); }
};

inline BigWritten WriteBigNumber(std::int32_t radix, const zunabi::BigRatio& value, const zunabi::DigitCap& cap)
{
    BigWritten written;
    written.error = zunabi::WriteBigNumber(radix, value, cap, written);
    return written;
}

inline BigWritten WriteBigNumber(std::int32_t radix, const mpq_class& value, const zunabi::DigitCap& cap)
{
    return WriteBigNumber(radix, zunabi::BigRatio{value.get_num(), value.get_den()}, cap);
}

inline BigWritten WriteBigDigits(std::int32_t radix, const zunabi::BigRatio& value, std::uint64_t count)
{
    BigWritten written;
    written.error = zunabi::WriteBigDigits(radix, value, count, written);
    return written;
}
