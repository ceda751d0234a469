#include "any_size/simplest_fraction.h"

#include <charconv>
#include <utility>

namespace zunabi {

std::optional<mpq_class> LastDigitPlace(const LiteralDigits& digits, std::int32_t radix)
{
    if (digits.form == NumberForm::Ratio || !digits.recurring.empty()) return std::nullopt;
    mpz_class below;
    mpz_ui_pow_ui(below.get_mpz_t(), static_cast<unsigned long>(radix), digits.nonRecurring.size());
    mpq_class place(mpz_class(1), below);
    if (digits.exponent.base == ExponentBase::None) return place;
    unsigned long power = 0;
    const std::string_view text = digits.exponent.digits;
    std::from_chars(text.data(), text.data() + text.size(), power);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), digits.exponent.base == ExponentBase::Ten ? 10 : 2, power);
    if (digits.exponent.sign == Sign::Plus)
        place *= scale;
    else
        place /= scale;
    return place;
}

namespace {

// Of 0 <= low < high: the continued fraction of the simplest fraction
// between them is theirs while they agree, then the least integer past
// the lower end's term; its convergents are summed on the way.
mpq_class SimplestOfPositive(mpq_class low, mpq_class high)
{
    mpz_class p = 1, q = 0, pBefore = 0, qBefore = 1;
    const auto take = [&](const mpz_class& term) {
        mpz_class nextP = term * p + pBefore;
        mpz_class nextQ = term * q + qBefore;
        pBefore = std::exchange(p, std::move(nextP));
        qBefore = std::exchange(q, std::move(nextQ));
    };
    bool highIsInfinite = false;
    for (;;) {
        mpz_class term;
        mpz_fdiv_q(term.get_mpz_t(), low.get_num_mpz_t(), low.get_den_mpz_t());
        const mpz_class next = term + 1;
        if (highIsInfinite || mpq_class(next) < high) {
            take(next);
            break;
        }
        take(term);
        // Both ends lie in (term, term + 1]: go on with the reciprocals of
        // what is left over, which swap ends.
        const mpq_class lowRest = low - term;
        const mpq_class highRest = high - term;
        low = 1 / highRest;
        if (lowRest == 0)
            highIsInfinite = true;
        else
            high = 1 / lowRest;
    }
    mpq_class simplest(p, q);
    simplest.canonicalize();
    return simplest;
}

}  // namespace

mpq_class SimplestBetween(const mpq_class& low, const mpq_class& high)
{
    if (low < 0 && high > 0) return 0;
    if (high <= 0) return -SimplestOfPositive(-high, -low);
    return SimplestOfPositive(low, high);
}

}  // namespace zunabi
