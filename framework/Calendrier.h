#pragma once
// School-calendar arithmetic: week numbers of the school year (or ISO weeks),
// week starts, month ranks of the school year and month names. Everything is
// class-level: the school year's first day is passed in by the caller (the
// bases pass the first date of their school year). Days of the week are
// numbered 1 = Sunday to 7 = Saturday, except the day argument of DateDuJour
// (1 = Monday to 7 = Sunday). Dates are truncated to whole days first.

#include <string>

#include "framework/DateHeure.h"

namespace zem {

struct TMethodesCalendrier {
  TMethodesCalendrier() = delete;

  // Days in a month (29 for February of a leap year); 0 for a month outside 1..12.
  static int NombreJoursDuMois(int annee, int mois);

  // civil: the ISO 8601 week number of the date. Otherwise the school week:
  // floor((date - first day) / 7) + 1, 0 or negative before the first day and
  // above 52 after the last school week.
  static int NumeroSemaine(bool civil, TDateTime date, TDateTime premierJour);
  // The number of school week n as text: the ISO week of its first day when civil.
  static void NumeroSemaineEnChaine(int semaine, bool civil, TDateTime premierJour,
                                    std::string& texte);
  // The first day of the week of index i (from 0) in the short date format.
  static void DebutSemaineEnChaine(int indice, std::string& texte, TDateTime premierJour);

  // The day within three days before or after the date that falls on day d.
  static TDateTime DebutDeSemaine(int jour, TDateTime date);
  // The day within three days before or after the date that falls on the day before d.
  static TDateTime FinDeSemaine(int jour, TDateTime date);
  // Day a (1 = Monday) of the n-th Monday-to-Sunday week, the week of the date being week 1.
  static TDateTime DateDuJour(int semaine, int jour, TDateTime date);

  // The month number 1..12 of the n-th month (from 1) of the school year that
  // begins in the month of the first day.
  static int NumeroMois(int rang, TDateTime premierJour);
  // The first day of the n-th month of the school year; with lundi, the Monday
  // on or before it. Raises EConvertError when that day lies outside the years 1..9999.
  static TDateTime DebutMois(int rang, bool lundi, TDateTime premierJour);

  // The regional long or abbreviated name of a month (empty outside 1..12);
  // capitale upper-cases its first character when it is an ASCII letter.
  static void NomDuMois(int mois, bool longue, std::string& texte, bool capitale);
  // Rewrites a "dd mm[ yy]" date text with the month's name: a leading "0" of
  // the day is dropped and the two digits after the first blank become the
  // name ("05 01 2009" gives "5 janvier 2009"). A text without a blank or
  // whose month is not a number 1..12 is left as it is.
  static void MoisEnNom(std::string& texte, bool longue, bool capitale);
};

}  // namespace zem
