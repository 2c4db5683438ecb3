#pragma once
// The framework's Date: a local date and time whose fields can be set out
// of range and roll over into the neighbouring fields (day 0 is the last day
// of the previous month, month 13 is January of the next year, 31 January
// with the month set to 2 becomes 2 or 3 March).
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

class Date
{
public:
    // The current date and time (from the clock, see SetClock).
    Date();
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static Date Now();
    // Replaces the clock that Now and Date() read; an empty function
    // restores the system clock. Tests set a fixed time here.
    static void SetClock(std::function<QDateTime()> clock);

    int Year() const { return year; }
    int Month() const { return month; }
    int Day() const { return day; }
    int Hour() const { return hour; }
    int Minute() const { return minute; }
    int Second() const { return second; }
    void SetYear(int value);
    void SetMonth(int value);
    void SetDay(int value);
    void SetHour(int value);
    void SetMinute(int value);
    void SetSecond(int value);

    // 1 Sunday ... 7 Saturday.
    int DayOfWeek() const;
    // 1 for 1 January.
    int DayOfYear() const;

    // Seconds since 1 January 1904, 00:00:00 (local time).
    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS".
    QString SQLDate() const;
    QString SQLDateTime() const;
    // The system locale's short and long date forms.
    QString ShortDate() const;
    QString LongDate() const;
    QString ShortTime() const;

    QDateTime ToQDateTime() const;
    static Date FromQDateTime(const QDateTime& dateTime);

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date& a, const Date& b) { return a.TotalSeconds() <=> b.TotalSeconds(); }

private:
    // Brings every field into range, carrying overflow into the larger ones.
    void Normalize(int64_t years, int64_t months, int64_t days, int64_t hours, int64_t minutes,
                   int64_t seconds);

    int year = 1904;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
