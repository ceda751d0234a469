/* The yardstick of bench/limit_bench.py: the jobs that benchmark gives
   zunabi-cli, each done the obvious way in C, on GMP's own calls or in
   machine words where the numbers fit, writing the same bytes as the tool.
   It only knows the inputs the benchmark gives it; anything else stops it
   with status 2 rather than with a wrong answer.

   yardstick JOB ARGUMENTS..., where a NUMBER is P/Q, WHOLE or a line of the
   filter, in decimal, and the result is written in RADIX (2 to 36):
     fraction-mpz RADIX P/Q    P/Q as WHOLE.FRACTION, an mpz remainder loop
     fraction-word RADIX P/Q   the same with P and Q in 64 bits, one multiply
                               and one divide per digit
     digits RADIX N            P/Q from standard input, its first N digits
                               of fraction, then an ellipsis if it goes on
     working-json RADIX P/Q    the JSON line of --explain=all --json for a
                               P/Q below 1 whose Q has no prime of RADIX
     cap-error RADIX CAP P/Q   the digit-limit error, once the period is
                               proven longer than CAP
     whole RADIX [WHOLE]       a whole part (standard input without WHOLE)
     ratio RADIX               P/Q from standard input, in lowest terms
     filter RADIX              WHOLE.FRACTION lines, ' before the recurring
                               digits, from standard input
     float64 10                positive WHOLE[.FRACTION] decimal lines from
                               standard input, each as --float binary64
                               reports it in English: strtod rounds, GMP
                               writes the exact values */
#include <gmp.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

__extension__ typedef unsigned __int128 u128;

static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

static void fail(const char *why)
{
    fprintf(stderr, "yardstick: %s\n", why);
    exit(2);
}

/* Output, gathered and written in large pieces as the tool does. */
typedef struct {
    char *data;
    size_t size, capacity;
} Text;

static void reserve(Text *t, size_t more)
{
    if (t->capacity - t->size >= more) return;
    size_t capacity = t->capacity ? t->capacity : 1 << 16;
    while (capacity - t->size < more) capacity *= 2;
    t->data = realloc(t->data, capacity);
    if (!t->data) fail("out of memory");
    t->capacity = capacity;
}

static void put(Text *t, char c)
{
    reserve(t, 1);
    t->data[t->size++] = c;
}

static void put_bytes(Text *t, const char *s, size_t n)
{
    reserve(t, n);
    memcpy(t->data + t->size, s, n);
    t->size += n;
}

static void put_str(Text *t, const char *s) { put_bytes(t, s, strlen(s)); }

static void put_word(Text *t, uint64_t v, unsigned radix)
{
    char backwards[64];
    size_t n = 0;
    do {
        backwards[n++] = kDigits[v % radix];
        v /= radix;
    } while (v);
    reserve(t, n);
    while (n) t->data[t->size++] = backwards[--n];
}

/* Upper-case digits, as the tool writes them: GMP's negative base. */
static void put_mpz(Text *t, const mpz_t v, unsigned radix)
{
    reserve(t, mpz_sizeinbase(v, (int)radix) + 2);
    mpz_get_str(t->data + t->size, -(int)radix, v);
    t->size += strlen(t->data + t->size);
}

static void flush(Text *t)
{
    if (t->size && fwrite(t->data, 1, t->size, stdout) != t->size) fail("cannot write");
    t->size = 0;
}

static void finish(Text *t)
{
    flush(t);
    if (fflush(stdout)) fail("cannot write");
    free(t->data);
}

static unsigned radix_of(const char *text)
{
    char *end;
    unsigned long radix = strtoul(text, &end, 10);
    if (*end || radix < 2 || radix > 36) fail("the radix is 2 to 36");
    return (unsigned)radix;
}

static uint64_t word_of(const char *text)
{
    char *end;
    if (*text < '0' || *text > '9') fail("not a decimal number");
    unsigned long long v = strtoull(text, &end, 10);
    if (*end) fail("not a decimal number in 64 bits");
    return v;
}

/* All of standard input, its last line end taken off. */
static char *read_input(size_t *size)
{
    size_t capacity = 1 << 20, n = 0;
    char *data = malloc(capacity);
    for (;;) {
        if (!data) fail("out of memory");
        n += fread(data + n, 1, capacity - n - 1, stdin);
        if (n < capacity - 1) break;
        capacity *= 2;
        data = realloc(data, capacity);
    }
    if (ferror(stdin)) fail("cannot read");
    while (n && (data[n - 1] == '\n' || data[n - 1] == '\r')) --n;
    data[n] = '\0';
    *size = n;
    return data;
}

/* P/Q in place: the text is cut at its slash. */
static void read_ratio(char *text, mpz_t p, mpz_t q)
{
    char *slash = strchr(text, '/');
    if (!slash) fail("not P/Q");
    *slash = '\0';
    if (mpz_set_str(p, text, 10) || mpz_set_str(q, slash + 1, 10) || mpz_sgn(p) < 0 || mpz_sgn(q) <= 0)
        fail("not P/Q with P >= 0 and Q > 0");
}

static uint64_t gcd_word(uint64_t a, uint64_t b)
{
    while (b) {
        uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

/* The pre-period of 1/q in radix: the least m with q's radix part dividing
   radix^m. rest gets q without the radix's primes. */
static unsigned long pre_period_mpz(const mpz_t q, unsigned radix, mpz_t rest)
{
    mpz_t part, power;
    mpz_inits(part, power, NULL);
    mpz_set(rest, q);
    unsigned long g;
    while ((g = mpz_gcd_ui(NULL, rest, radix)) > 1) mpz_divexact_ui(rest, rest, g);
    mpz_divexact(part, q, rest);
    unsigned long m = 0;
    mpz_set_ui(power, 1);
    mpz_mod(power, power, part);
    while (mpz_sgn(power)) {
        mpz_mul_ui(power, power, radix);
        mpz_mod(power, power, part);
        ++m;
    }
    mpz_clears(part, power, NULL);
    return m;
}

static unsigned long pre_period_word(uint64_t q, unsigned radix, uint64_t *rest)
{
    uint64_t g, r = q;
    while ((g = gcd_word(r, radix)) > 1) r /= g;
    uint64_t part = q / r, power = 1 % part;
    unsigned long m = 0;
    for (; power; ++m) power = (uint64_t)((u128)power * radix % part);
    *rest = r;
    return m;
}

/* Where an expansion of at most limit digits must end in t, past which the
   tool writes its digit-limit error instead, which no job here writes. */
static size_t digits_end(const Text *t, size_t limit)
{
    // The apostrophe comes on top of the digits.
    return limit > SIZE_MAX - t->size - 1 ? SIZE_MAX : t->size + limit + 1;
}

static void past_limit(void) { fail("the expansion runs past its digit limit"); }

/* The digits of r/q, 0 < r < q in lowest terms: the pre-period, then
   remainders until the one after it comes back. */
static void expand_mpz(Text *t, mpz_t r, const mpz_t q, unsigned radix, size_t limit)
{
    mpz_t rest, digit, start;
    mpz_inits(rest, digit, start, NULL);
    const size_t end = digits_end(t, limit);
    unsigned long m = pre_period_mpz(q, radix, rest);
    if (m > limit) past_limit();
    for (unsigned long k = 0; k < m; ++k) {
        mpz_mul_ui(r, r, radix);
        mpz_tdiv_qr(digit, r, r, q);
        put(t, kDigits[mpz_get_ui(digit)]);
    }
    if (mpz_cmp_ui(rest, 1) > 0) {
        put(t, '\'');
        mpz_set(start, r);
        do {
            mpz_mul_ui(r, r, radix);
            mpz_tdiv_qr(digit, r, r, q);
            put(t, kDigits[mpz_get_ui(digit)]);
            if (t->size > end) past_limit();
        } while (mpz_cmp(r, start));
    }
    mpz_clears(rest, digit, start, NULL);
}

static void expand_word(Text *t, uint64_t r, uint64_t q, unsigned radix, size_t limit)
{
    const size_t end = digits_end(t, limit);
    uint64_t rest;
    unsigned long m = pre_period_word(q, radix, &rest);
    if (m > limit) past_limit();
    for (unsigned long k = 0; k < m; ++k) {
        u128 v = (u128)r * radix;
        put(t, kDigits[(unsigned)(v / q)]);
        r = (uint64_t)(v % q);
    }
    if (rest == 1) return;
    put(t, '\'');
    const uint64_t start = r;
    if (q <= UINT64_MAX / radix) {
        do {
            uint64_t v = r * radix;
            put(t, kDigits[v / q]);
            r = v % q;
            if (t->size > end) past_limit();
        } while (r != start);
    } else {
        do {
            u128 v = (u128)r * radix;
            put(t, kDigits[(unsigned)(v / q)]);
            r = (uint64_t)(v % q);
            if (t->size > end) past_limit();
        } while (r != start);
    }
}

/* WHOLE.FRACTION of p/q, "0" for a fraction of zero as the tool writes it. */
static void put_value_mpz(Text *t, const mpz_t p, const mpz_t q, unsigned radix)
{
    mpz_t g, pp, qq, whole, r;
    mpz_inits(g, pp, qq, whole, r, NULL);
    mpz_gcd(g, p, q);
    mpz_divexact(pp, p, g);
    mpz_divexact(qq, q, g);
    mpz_tdiv_qr(whole, r, pp, qq);
    put_mpz(t, whole, radix);
    put(t, '.');
    if (mpz_sgn(r))
        expand_mpz(t, r, qq, radix, SIZE_MAX);
    else
        put(t, '0');
    mpz_clears(g, pp, qq, whole, r, NULL);
}

static void put_value_word(Text *t, uint64_t p, uint64_t q, unsigned radix)
{
    uint64_t g = gcd_word(p, q);
    p /= g;
    q /= g;
    put_word(t, p / q, radix);
    put(t, '.');
    if (p % q)
        expand_word(t, p % q, q, radix, SIZE_MAX);
    else
        put(t, '0');
}

static int job_fraction_mpz(unsigned radix, char *ratio)
{
    mpz_t p, q;
    mpz_inits(p, q, NULL);
    read_ratio(ratio, p, q);
    Text t = {0};
    put_value_mpz(&t, p, q, radix);
    put(&t, '\n');
    finish(&t);
    mpz_clears(p, q, NULL);
    return 0;
}

static int job_fraction_word(unsigned radix, char *ratio)
{
    char *slash = strchr(ratio, '/');
    if (!slash) fail("not P/Q");
    *slash = '\0';
    uint64_t p = word_of(ratio), q = word_of(slash + 1);
    if (!q) fail("Q is 0");
    Text t = {0};
    put_value_word(&t, p, q, radix);
    put(&t, '\n');
    finish(&t);
    return 0;
}

/* The first n digits are the quotient of r * radix^n by q, written with its
   leading zeros; the expansion goes on when that division leaves a rest,
   and otherwise ends at its last digit that is not 0. P/Q needs no
   reduction for that. */
static int job_digits(unsigned radix, const char *count)
{
    const uint64_t n = word_of(count);
    size_t size;
    char *input = read_input(&size);
    mpz_t p, q, whole, r, scale, digits;
    mpz_inits(p, q, whole, r, scale, digits, NULL);
    read_ratio(input, p, q);
    free(input);
    mpz_tdiv_qr(whole, r, p, q);
    Text t = {0};
    put_mpz(&t, whole, radix);
    put(&t, '.');
    if (!mpz_sgn(r) || !n) {
        put(&t, '0');
    } else {
        mpz_ui_pow_ui(scale, radix, n);
        mpz_mul(r, r, scale);
        mpz_tdiv_qr(digits, r, r, q);
        // Written first, then moved right behind its leading zeros: the
        // digits' count is known only once they are written.
        const size_t at = t.size;
        put_mpz(&t, digits, radix);
        const size_t written = t.size - at;
        if (written < n) {
            reserve(&t, n - written);
            memmove(t.data + at + (n - written), t.data + at, written);
            memset(t.data + at, '0', n - written);
            t.size += n - written;
        }
        if (mpz_sgn(r))
            put_str(&t, "\xE2\x80\xA6");  // U+2026, the ellipsis
        else
            while (t.data[t.size - 1] == '0') --t.size;
    }
    put(&t, '\n');
    finish(&t);
    mpz_clears(p, q, whole, r, scale, digits, NULL);
    return 0;
}

static void put_json_prime(Text *t, uint64_t prime, unsigned exponent)
{
    put_str(t, "{\"prime\":\"");
    put_word(t, prime, 10);
    put_str(t, "\",\"exponent\":");
    put_word(t, exponent, 10);
    put(t, '}');
}

static void put_json_string(Text *t, const char *key, const char *value)
{
    put_str(t, key);
    put(t, '"');
    put_str(t, value);
    put(t, '"');
}

/* What the tool writes with --to RADIX --explain=all --json for P/Q below 1
   read in decimal, Q with no prime of RADIX (no pre-period): the working's
   JSON from cli/working_text.cpp inside the line of cli/line_writers.cpp,
   key for key, with every row of the long division. */
static int job_working_json(unsigned radix, char *ratio)
{
    Text t = {0}, digits = {0};
    put_json_string(&t, "{\"input\":", ratio);
    char *slash = strchr(ratio, '/');
    if (!slash) fail("not P/Q");
    *slash = '\0';
    const uint64_t typedP = word_of(ratio), typedQ = word_of(slash + 1);
    if (!typedQ || typedP >= typedQ || !typedP) fail("only 0 < P/Q < 1");
    const uint64_t g = gcd_word(typedP, typedQ), p = typedP / g, q = typedQ / g;
    if (gcd_word(q, radix) != 1) fail("only a Q with no prime of the radix");
    if (q > UINT64_MAX / radix) fail("only a Q below 2^64 / radix");

    uint64_t period = 0;
    for (uint64_t r = p; period == 0 || r != p; ++period) {
        put(&digits, kDigits[r * radix / q]);
        r = r * radix % q;
    }
    put(&digits, '\0');

    put_str(&t, ",\"result\":\"0.'");
    put_str(&t, digits.data);
    put_str(&t, "\",\"whole\":\"0\",\"fraction\":\"'");
    put_str(&t, digits.data);
    put_str(&t, "\",\"non_recurring\":\"\",\"recurring\":\"");
    put_str(&t, digits.data);
    put_str(&t, "\",\"numerator\":\"");
    put_word(&t, p, 10);
    put_str(&t, "\",\"denominator\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\",\"notices\":[],\"error\":null,\"working\":{\"summary\":{\"shape\":\"recurs\",\"numerator\":\"");
    put_word(&t, p, 10);
    put_str(&t, "\",\"denominator\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\",\"radix\":");
    put_word(&t, radix, 10);
    put_str(&t, ",\"non_recurring\":0,\"recurring\":");
    put_word(&t, period, 10);
    put_str(&t, "},\"whole_typed\":null,\"whole\":{\"value\":\"0\",\"steps\":1,"
                "\"divisions\":[{\"dividend\":\"0\",\"quotient\":\"0\",\"digit\":\"0\"}],\"last_divisions\":null},"
                "\"reading\":{\"typed\":\"ratio\",\"exponent\":null,\"radix\":10,\"non_recurring\":null,\"recurring\":null,"
                "\"numerator\":\"");
    put_word(&t, typedP, 10);
    put_str(&t, "\",\"denominator\":\"");
    put_word(&t, typedQ, 10);
    put_str(&t, "\",\"gcd\":\"");
    put_word(&t, g, 10);
    put_str(&t, "\",\"reduced_numerator\":\"");
    put_word(&t, p, 10);
    put_str(&t, "\",\"reduced_denominator\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\"},\"fraction\":{\"numerator\":\"");
    put_word(&t, p, 10);
    put_str(&t, "\",\"denominator\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\",\"rows_total\":");
    put_word(&t, period, 10);
    put_str(&t, ",\"recurring_from\":1,\"rows\":[");
    uint64_t r = p;
    for (uint64_t row = 1; row <= period; ++row) {
        put_str(&t, row == 1 ? "{\"row\":" : ",{\"row\":");
        put_word(&t, row, 10);
        put_str(&t, ",\"remainder\":\"");
        put_word(&t, r, 10);
        put_str(&t, "\",\"digit\":\"");
        put(&t, digits.data[row - 1]);
        put_str(&t, "\"}");
        r = r * radix % q;
    }
    put_str(&t, "]},\"lengths\":{\"q\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\",\"q_factors\":[");
    uint64_t left = q;
    int first = 1;
    for (uint64_t f = 2; left > 1; ++f) {
        if (f > left / f) f = left;
        unsigned e = 0;
        for (; left % f == 0; left /= f) ++e;
        if (!e) continue;
        if (!first) put(&t, ',');
        first = 0;
        put_json_prime(&t, f, e);
    }
    put_str(&t, "],\"radix_primes\":[");
    unsigned rest = radix;
    first = 1;
    for (unsigned f = 2; rest > 1; ++f) {
        unsigned e = 0;
        for (; rest % f == 0; rest /= f) ++e;
        if (!e) continue;
        put_str(&t, first ? "{\"prime\":\"" : ",{\"prime\":\"");
        first = 0;
        put_word(&t, f, 10);
        put_str(&t, "\",\"in_q\":0,\"in_radix\":");
        put_word(&t, e, 10);
        put(&t, '}');
    }
    put_str(&t, "],\"q_prime\":\"");
    put_word(&t, q, 10);
    put_str(&t, "\",\"pre_period\":0,\"period\":");
    put_word(&t, period, 10);
    put_str(&t, ",\"period_found\":");
    put_word(&t, period, 10);
    put_str(&t, "}}}\n");
    finish(&t);
    free(digits.data);
    return 0;
}

/* The error line, once the pre-period and the period are known to pass the
   cap: q′ (Q without the radix's primes) must be a prime, which GMP's
   mpz_probab_prime_p tests (BPSW and Miller-Rabin rounds); q′ − 1 is factored
   by trial division until its cofactor is 1 or such a prime, and the order
   of the radix is then q′ − 1 with each prime taken out while the power
   stays 1. Anything it cannot prove that way stops it. */
static int job_cap_error(unsigned radix, const char *capText, char *ratio)
{
    const uint64_t cap = word_of(capText);
    mpz_t p, q, g, rest, n, cofactor, order, power, base;
    mpz_inits(p, q, g, rest, n, cofactor, order, power, base, NULL);
    read_ratio(ratio, p, q);
    mpz_gcd(g, p, q);
    mpz_divexact(q, q, g);
    const unsigned long m = pre_period_mpz(q, radix, rest);
    if (mpz_cmp_ui(rest, 1) <= 0 || !mpz_probab_prime_p(rest, 30)) fail("q′ is no prime: no order test here");

    mpz_sub_ui(n, rest, 1);
    mpz_set(cofactor, n);
    mpz_set(order, n);
    mpz_set_ui(base, radix);
    enum { kMaxPrimes = 64 };
    unsigned long primes[kMaxPrimes];
    unsigned count = 0;
    int factored = mpz_probab_prime_p(cofactor, 30) > 0;
    for (unsigned long f = 2; mpz_cmp_ui(cofactor, 1) > 0 && !factored; f += f == 2 ? 1 : 2) {
        if (f > 1000000) fail("q′ − 1 has no factoring by trial division");
        if (!mpz_divisible_ui_p(cofactor, f)) continue;
        while (mpz_divisible_ui_p(cofactor, f)) mpz_divexact_ui(cofactor, cofactor, f);
        if (count == kMaxPrimes) fail("too many primes");
        primes[count++] = f;
        factored = mpz_probab_prime_p(cofactor, 30) > 0;
    }
    for (unsigned k = 0; k <= count; ++k) {
        // The last prime is the cofactor, unless it is 1.
        if (k == count && mpz_cmp_ui(cofactor, 1) == 0) break;
        for (;;) {
            if (k < count ? !mpz_divisible_ui_p(order, primes[k]) : !mpz_divisible_p(order, cofactor)) break;
            if (k < count)
                mpz_divexact_ui(g, order, primes[k]);
            else
                mpz_divexact(g, order, cofactor);
            mpz_powm(power, base, g, rest);
            if (mpz_cmp_ui(power, 1)) break;
            mpz_set(order, g);
        }
    }
    mpz_add_ui(order, order, m);
    if (mpz_cmp_ui(order, cap) <= 0) fail("the expansion fits the cap");
    printf("error: The fraction has more digits than --max-digits %llu.\n", (unsigned long long)cap);
    if (fflush(stdout)) fail("cannot write");
    mpz_clears(p, q, g, rest, n, cofactor, order, power, base, NULL);
    return 0;
}

static int job_whole(unsigned radix, const char *number)
{
    size_t size;
    char *input = number ? NULL : read_input(&size);
    mpz_t v;
    mpz_init(v);
    if (mpz_set_str(v, number ? number : input, 10) || mpz_sgn(v) < 0) fail("not a decimal whole part");
    free(input);
    Text t = {0};
    put_mpz(&t, v, radix);
    put(&t, '\n');
    finish(&t);
    mpz_clear(v);
    return 0;
}

static int job_ratio(unsigned radix)
{
    size_t size;
    char *input = read_input(&size);
    mpz_t p, q, g;
    mpz_inits(p, q, g, NULL);
    read_ratio(input, p, q);
    free(input);
    mpz_gcd(g, p, q);
    mpz_divexact(p, p, g);
    mpz_divexact(q, q, g);
    Text t = {0};
    put_mpz(&t, p, radix);
    put(&t, '/');
    put_mpz(&t, q, radix);
    put(&t, '\n');
    finish(&t);
    mpz_clears(p, q, g, NULL);
    return 0;
}

static uint64_t decimal_word(const char *s, size_t n)
{
    uint64_t v = 0;
    for (size_t k = 0; k < n; ++k) v = v * 10 + (uint64_t)(s[k] - '0');
    return v;
}

static void decimal_mpz(mpz_t v, const char *s, size_t n, char *scratch)
{
    memcpy(scratch, s, n);
    scratch[n] = '\0';
    if (n == 0)
        mpz_set_ui(v, 0);
    else if (mpz_set_str(v, scratch, 10))
        fail("not decimal digits");
}

/* The tool's digit limit unless --max-digits is given. */
static const size_t kFilterLimit = 1000000;

/* One line WHOLE[.PLAIN['RECURRING]], the value whole + f with f =
   (PLAIN × (10^n − 1) + RECURRING) / (10^m × (10^n − 1)), m and n the
   sections' lengths (10^n − 1 read as 1 without a recurring part). In 64
   bits while the whole part has at most 19 digits and the fraction 18, with
   GMP past that. A fraction worth 1 carries into the whole part. */
static void filter_line(Text *t, const char *line, size_t size, unsigned radix, char *scratch)
{
    size_t wholeLength = 0;
    while (wholeLength < size && line[wholeLength] >= '0' && line[wholeLength] <= '9') ++wholeLength;
    const int point = wholeLength < size;
    if (point && line[wholeLength] != '.') fail("only WHOLE.FRACTION lines");
    const char *plain = line + wholeLength + point;
    const char *end = line + size;
    const char *mark = memchr(plain, '\'', (size_t)(end - plain));
    const char *recurring = mark ? mark + 1 : end;
    const size_t m = (size_t)((mark ? mark : end) - plain), n = (size_t)(end - recurring);
    for (const char *c = plain; c < end; ++c)
        if ((*c < '0' || *c > '9') && c != mark) fail("only decimal digits and one '");

    if (wholeLength <= 19 && m + n <= 18) {
        uint64_t whole = decimal_word(line, wholeLength);
        uint64_t nines = 1, q = 1;
        for (size_t k = 0; k < n; ++k) nines *= 10;
        if (n) nines -= 1;
        for (size_t k = 0; k < m; ++k) q *= 10;
        uint64_t p = decimal_word(plain, m) * nines + decimal_word(recurring, n);
        q *= nines;
        if (p == q) {
            ++whole;
            p = 0;
        }
        put_word(t, whole, radix);
        if (!point) return;
        put(t, '.');
        if (!p) {
            put(t, '0');
            return;
        }
        const uint64_t g = gcd_word(p, q);
        expand_word(t, p / g, q / g, radix, kFilterLimit);
        return;
    }
    mpz_t whole, p, q, nines, g;
    mpz_inits(whole, p, q, nines, g, NULL);
    decimal_mpz(whole, line, wholeLength, scratch);
    decimal_mpz(p, plain, m, scratch);
    decimal_mpz(g, recurring, n, scratch);
    mpz_ui_pow_ui(nines, 10, n);
    if (n) mpz_sub_ui(nines, nines, 1);
    mpz_ui_pow_ui(q, 10, m);
    mpz_mul(q, q, nines);
    mpz_mul(p, p, nines);
    mpz_add(p, p, g);
    if (!mpz_cmp(p, q)) {
        mpz_add_ui(whole, whole, 1);
        mpz_set_ui(p, 0);
    }
    put_mpz(t, whole, radix);
    if (point) {
        put(t, '.');
        if (mpz_sgn(p)) {
            mpz_gcd(g, p, q);
            mpz_divexact(p, p, g);
            mpz_divexact(q, q, g);
            expand_mpz(t, p, q, radix, kFilterLimit);
        } else {
            put(t, '0');
        }
    }
    mpz_clears(whole, p, q, nines, g, NULL);
}

static int job_filter(unsigned radix)
{
    size_t size;
    char *input = read_input(&size);
    char *scratch = malloc(size + 1);
    if (!scratch) fail("out of memory");
    Text t = {0};
    const char *line = input, *const end = input + size;
    for (;;) {
        const char *newline = memchr(line, '\n', (size_t)(end - line));
        const char *stop = newline ? newline : end;
        filter_line(&t, line, (size_t)(stop - line), radix, scratch);
        put(&t, '\n');
        if (t.size >= 1 << 20) flush(&t);
        if (!newline) break;
        line = newline + 1;
    }
    finish(&t);
    free(scratch);
    free(input);
    return 0;
}

/* The value's digits M x 2^E (M odd, or 0) of a finite double. */
static void dyadic_of(double x, uint64_t *m, int *e)
{
    int exponent;
    const double fraction = frexp(x, &exponent);
    *m = (uint64_t)ldexp(fraction, 53);
    *e = exponent - 53;
    while (*m && !(*m & 1)) {
        *m >>= 1;
        ++*e;
    }
}

/* M x 2^E written out in decimal: M << E, or M x 5^-E with the point -E
   digits from the end. */
static void put_dyadic(Text *t, uint64_t m, int e, mpz_t scratch)
{
    mpz_set_ui(scratch, m);
    if (e >= 0) {
        mpz_mul_2exp(scratch, scratch, (mp_bitcnt_t)e);
        put_mpz(t, scratch, 10);
        return;
    }
    const size_t places = (size_t)-e;
    mpz_t five;
    mpz_init(five);
    mpz_ui_pow_ui(five, 5, places);
    mpz_mul(scratch, scratch, five);
    mpz_clear(five);
    char *digits = mpz_get_str(NULL, 10, scratch);
    const size_t n = strlen(digits);
    if (n > places) {
        put_bytes(t, digits, n - places);
    } else {
        put(t, '0');
    }
    put(t, '.');
    for (size_t k = n; k < places; ++k) put(t, '0');
    put_bytes(t, n > places ? digits + n - places : digits, n > places ? places : n);
    free(digits);
}

static void put_hex_float(Text *t, double x)
{
    char text[40];
    put_bytes(t, text, (size_t)snprintf(text, sizeof text, "%a", x));
}

/* One line as --float binary64 reports it, for a positive decimal of at
   most 17 significant digits whose float is normal. */
static void float64_line(Text *t, char *line, size_t size, mpq_t typed, mpq_t stored, mpq_t error, mpz_t z)
{
    size_t point = size;
    for (size_t k = 0; k < size; ++k) {
        if (line[k] == '.' && point == size)
            point = k;
        else if (line[k] < '0' || line[k] > '9')
            fail("only positive WHOLE[.FRACTION] decimals");
    }
    if (size == 0 || size > 40) fail("only short decimals");
    line[size] = '\0';
    const double x = strtod(line, NULL);
    if (!isnormal(x)) fail("only normal floats");
    /* The value typed, exactly: its digits over 10^(the places). */
    char digits[48];
    size_t n = 0;
    for (size_t k = 0; k < size; ++k)
        if (k != point) digits[n++] = line[k];
    digits[n] = '\0';
    mpz_set_str(mpq_numref(typed), digits, 10);
    mpz_ui_pow_ui(mpq_denref(typed), 10, point == size ? 0 : size - point - 1);
    mpq_canonicalize(typed);
    mpq_set_d(stored, x);
    mpq_sub(error, stored, typed);
    const int sign = mpq_sgn(error);

    uint64_t m;
    int e;
    dyadic_of(x, &m, &e);
    put_bytes(t, line, size);
    put_str(t, " as binary64: ");
    put_dyadic(t, m, e, z);
    put_str(t, sign > 0 ? " (normal, rounded up)\n" : sign < 0 ? " (normal, rounded down)\n" : " (normal, exact)\n");

    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    char text[160];
    put_bytes(t, text, (size_t)snprintf(text, sizeof text, "  bits: 0x%016llX\n  sign | exponent | significand: 0 | ",
                                        (unsigned long long)bits));
    for (int k = 62; k >= 0; --k) {
        put(t, (char)('0' + ((bits >> k) & 1)));
        if (k == 52) put_str(t, " | ");
    }
    const int biased = (int)(bits >> 52);
    put_bytes(t, text, (size_t)snprintf(text, sizeof text, "\n  sign +, exponent %d (biased %d), significand 0x%llX\n  hex float: ",
                                        biased - 1023, biased,
                                        (unsigned long long)((bits & ((1ULL << 52) - 1)) | (1ULL << 52))));
    put_hex_float(t, x);
    put_str(t, "\n  exact value: ");
    mpz_set(z, mpq_numref(stored));
    put_mpz(t, z, 10);
    if (mpz_cmp_ui(mpq_denref(stored), 1)) {
        put(t, '/');
        put_mpz(t, mpq_denref(stored), 10);
    }
    put_str(t, "\n  error (stored - typed): ");
    if (sign > 0) put(t, '+');
    if (sign < 0) put(t, '-');
    mpz_abs(z, mpq_numref(error));
    put_mpz(t, z, 10);
    if (mpz_cmp_ui(mpq_denref(error), 1)) {
        put(t, '/');
        put_mpz(t, mpq_denref(error), 10);
    }
    /* In units in the last place, 2^(exponent - 52), to six places, half up. */
    mpq_abs(error, error);
    const int ulpScale = biased - 1023 - 52;
    if (ulpScale < 0)
        mpz_mul_2exp(mpq_numref(error), mpq_numref(error), (mp_bitcnt_t)-ulpScale);
    else
        mpz_mul_2exp(mpq_denref(error), mpq_denref(error), (mp_bitcnt_t)ulpScale);
    mpz_mul_ui(mpq_numref(error), mpq_numref(error), 2000000);
    mpz_add(mpq_numref(error), mpq_numref(error), mpq_denref(error));
    mpz_mul_2exp(mpq_denref(error), mpq_denref(error), 1);
    mpz_fdiv_qr(z, mpq_numref(error), mpq_numref(error), mpq_denref(error));
    /* Exact when the remainder is half the divisor: the scaled value whole. */
    mpz_mul_2exp(mpq_numref(error), mpq_numref(error), 1);
    const int whole = !mpz_cmp(mpq_numref(error), mpq_denref(error));
    const unsigned long millionths = mpz_get_ui(z);
    int places = 6;
    unsigned long fraction = millionths % 1000000;
    while (places && fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    put_str(t, " = ");
    if (!whole) put_str(t, "\xE2\x89\x88");
    put(t, sign < 0 ? '-' : '+');
    if (places)
        put_bytes(t, text, (size_t)snprintf(text, sizeof text, "%lu.%0*lu ulp\n", millionths / 1000000, places, fraction));
    else
        put_bytes(t, text, (size_t)snprintf(text, sizeof text, "%lu ulp\n", millionths / 1000000));
    /* The shortest of %.15g, %.16g and %.17g that reads back. */
    put_str(t, "  shortest decimal that reads back: ");
    for (int precision = 15;; ++precision) {
        const int length = snprintf(text, sizeof text, "%.*g", precision, x);
        if (strtod(text, NULL) == x || precision == 17) {
            if (strchr(text, 'e')) fail("only decimals written without an exponent");
            put_bytes(t, text, (size_t)length);
            break;
        }
    }
    put_str(t, "\n  next below: ");
    put_hex_float(t, nextafter(x, 0));
    put_str(t, "\n  next above: ");
    put_hex_float(t, nextafter(x, INFINITY));
    put(t, '\n');
}

static int job_float64(void)
{
    size_t size;
    char *input = read_input(&size);
    Text t = {0};
    mpq_t typed, stored, error;
    mpq_inits(typed, stored, error, NULL);
    mpz_t z;
    mpz_init(z);
    char line[64];
    const char *at = input, *const end = input + size;
    while (at < end) {
        const char *newline = memchr(at, '\n', (size_t)(end - at));
        const char *stop = newline ? newline : end;
        const size_t length = (size_t)(stop - at);
        if (length >= sizeof line) fail("only short decimals");
        memcpy(line, at, length);
        float64_line(&t, line, length, typed, stored, error, z);
        if (t.size >= 1 << 20) flush(&t);
        if (!newline) break;
        at = newline + 1;
    }
    finish(&t);
    mpq_clears(typed, stored, error, NULL);
    mpz_clear(z);
    free(input);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) fail("usage: yardstick JOB RADIX ARGUMENTS...");
    const char *job = argv[1];
    const unsigned radix = radix_of(argv[2]);
    if (!strcmp(job, "fraction-mpz") && argc == 4) return job_fraction_mpz(radix, argv[3]);
    if (!strcmp(job, "fraction-word") && argc == 4) return job_fraction_word(radix, argv[3]);
    if (!strcmp(job, "digits") && argc == 4) return job_digits(radix, argv[3]);
    if (!strcmp(job, "working-json") && argc == 4) return job_working_json(radix, argv[3]);
    if (!strcmp(job, "cap-error") && argc == 5) return job_cap_error(radix, argv[3], argv[4]);
    if (!strcmp(job, "whole") && argc <= 4) return job_whole(radix, argc == 4 ? argv[3] : NULL);
    if (!strcmp(job, "ratio") && argc == 3) return job_ratio(radix);
    if (!strcmp(job, "filter") && argc == 3) return job_filter(radix);
    if (!strcmp(job, "float64") && argc == 3 && radix == 10) return job_float64();
    fail("unknown job or wrong arguments");
    return 2;
}
