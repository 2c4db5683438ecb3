/*
 * A date is held as six calendar fields, and the constructor with fields and the setters pass
 * through Normalize, which carries overflow from one field into the next. Normalize turns the
 * fields into a day number and seconds of the day, then back. Differences, weekdays and total
 * seconds use the same day numbers. No time zone is stored, so the arithmetic treats each day as
 * 86400 seconds.
 */
#include "framework/core/Date.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int64_t SecondsPerDay = 86400;

// Rounds down where C++ division rounds towards zero: -1 by 12 gives -1, and FloorMod then gives
// 11. Dates before an epoch and negative fields depend on this.
int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t FloorMod(int64_t a, int64_t b)
{
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month in 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March here, so that the leap day comes last and does not shift the
    // months before it.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d)
{
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of a cycle, 146096, this is
    // 145999 / 365 = 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

const int64_t Epoch1904 = DaysFromCivil(1904, 1, 1);

std::function<QDateTime()>& Clock()
{
    // Made on first use, so that it is ready even for a date built during static initialization.
    // While it is empty, Now reads the system clock.
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

Date::Date()
{
    *this = Now();
}

Date::Date(int year, int month, int day, int hour, int minute, int second)
{
    Normalize(year, month, day, hour, minute, second);
}

Date Date::Now()
{
    const auto& clock = Clock();
    return FromQDateTime(clock ? clock() : QDateTime::currentDateTime());
}

void Date::SetClock(std::function<QDateTime()> clock)
{
    Clock() = std::move(clock);
}

// Months are carried into years first, then days are added from the first of that month, so a day
// past its end runs into the next. Year 2023, month 14, day 31 becomes February 2024 plus 30 days:
// 2 March 2024. A second of -1 gives 23:59:59 on the day before.
void Date::Normalize(int64_t years, int64_t months, int64_t days, int64_t hours, int64_t minutes,
                     int64_t seconds)
{
    const int64_t totalMonths = years * 12 + (months - 1);
    const int64_t y = FloorDiv(totalMonths, 12);
    const int64_t m = FloorMod(totalMonths, 12) + 1;
    const int64_t secondsOfDay = hours * 3600 + minutes * 60 + seconds;
    const int64_t dayNumber =
        DaysFromCivil(y, m, 1) + (days - 1) + FloorDiv(secondsOfDay, SecondsPerDay);
    const int64_t rest = FloorMod(secondsOfDay, SecondsPerDay);
    int64_t ny, nm, nd;
    CivilFromDays(dayNumber, ny, nm, nd);
    year = int(ny);
    month = int(nm);
    day = int(nd);
    hour = int(rest / 3600);
    minute = int(rest / 60 % 60);
    second = int(rest % 60);
}

void Date::SetYear(int value)
{
    Normalize(value, month, day, hour, minute, second);
}

void Date::SetMonth(int value)
{
    // The day is kept and may carry over: 31 January 2023 set to month 2 becomes 3 March.
    Normalize(year, value, day, hour, minute, second);
}

void Date::SetDay(int value)
{
    Normalize(year, month, value, hour, minute, second);
}

void Date::SetHour(int value)
{
    Normalize(year, month, day, value, minute, second);
}

void Date::SetMinute(int value)
{
    Normalize(year, month, day, hour, value, second);
}

void Date::SetSecond(int value)
{
    Normalize(year, month, day, hour, minute, value);
}

// Runs from 1 for Sunday to 7 for Saturday, also for days before 1970.
int Date::DayOfWeek() const
{
    // 1970-01-01 was a Thursday (5).
    return int(FloorMod(DaysFromCivil(year, month, day) + 4, 7)) + 1;
}

int Date::DayOfYear() const
{
    return int(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

double Date::TotalSeconds() const
{
    const int64_t days = DaysFromCivil(year, month, day) - Epoch1904;
    return double(days * SecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second);
}

void Date::SetTotalSeconds(double seconds)
{
    // Everything is carried up from the seconds. Fractions round down, so -0.5 gives 23:59:59 on
    // 31 December 1903.
    Normalize(1904, 1, 1, 0, 0, int64_t(std::floor(seconds)));
}

QString Date::SQLDate() const
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString Date::SQLDateTime() const
{
    return SQLDate()
           + QStringLiteral(" %1:%2:%3")
                 .arg(hour, 2, 10, QLatin1Char('0'))
                 .arg(minute, 2, 10, QLatin1Char('0'))
                 .arg(second, 2, 10, QLatin1Char('0'));
}

QString Date::ShortDate() const
{
    return QLocale::system().toString(QDate(year, month, day), QLocale::ShortFormat);
}

QString Date::LongDate() const
{
    return QLocale::system().toString(QDate(year, month, day), QLocale::LongFormat);
}

QString Date::ShortTime() const
{
    return QLocale::system().toString(QTime(hour, minute, second), QLocale::ShortFormat);
}

QDateTime Date::ToQDateTime() const
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

Date Date::FromQDateTime(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Milliseconds and the time zone are dropped here; ToQDateTime reads the fields back as local
    // time.
    return Date(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}
