#pragma once
// Week sets of the school year (TypeDomaineHebdomadaire, weeks 1 to 52 in 7
// bytes): counting, runs, ranks, alternations, the weeks of dates, and the
// set written as runs or as a span of dates. Everything is class-level; loops
// visit weeks 1 to 52 and never look at bits 0 and 53 to 55.

#include <string>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem {

struct TMethodesDomaine {
  TMethodesDomaine() = delete;

  // The smallest week of the set; 0 when it holds none.
  static int PremiereSemaine(const TypeDomaineHebdomadaire& domaine);
  // The largest week of the set; 0 when it holds none.
  static int DerniereSemaine(const TypeDomaineHebdomadaire& domaine);
  static int NombreSemaines(const TypeDomaineHebdomadaire& domaine);
  // The weeks form one run of consecutive weeks (false for the empty set).
  static bool EstContinu(const TypeDomaineHebdomadaire& domaine);
  // The first run of consecutive weeks: its first and last week, and whether
  // it is the whole set (0, 0, false for the empty set).
  static void PremiereSuite(const TypeDomaineHebdomadaire& domaine, int& premiere, int& derniere,
                            bool& suiteUnique);
  static void BornesPremiereSuite(const TypeDomaineHebdomadaire& domaine, int& premiere,
                                  int& derniere);
  // The rank of week n among the weeks 1..n that share its membership (among
  // the set's weeks when n is in the set, among the others when it is not).
  static int RangSemaine(int semaine, const TypeDomaineHebdomadaire& domaine);
  // Over the span of the set (first to last week, weeks outside the set
  // included), a cycle of p weeks: with tete the places 1 to k - 1 of each
  // cycle are selected, without it the last k places. Selected weeks are
  // included (inclure) or excluded. An empty set or a cycle shorter than one
  // week changes nothing.
  static void AlternerSemaines(bool inclure, bool tete, int k, int p,
                               TypeDomaineHebdomadaire& domaine);
  // The week of the date (or, with jusqua, the weeks from 1 up to it,
  // inclusive or not); weeks after the 52nd give nothing, or the whole year with jusqua.
  static void DomaineDeDate(bool jusqua, bool inclusif, TDateTime date, TDateTime premierJour,
                            TypeDomaineHebdomadaire& domaine);
  // The weeks from the week of one date to the week of the other; empty when
  // either lies outside weeks 1..52.
  static void DomaineEntreDates(TypeDomaineHebdomadaire& domaine, TDateTime date1, TDateTime date2,
                                TDateTime premierJour);
  // The set as runs between brackets ("[3..5,9]"), members 1 to maximum.
  static void DomaineEnChaine(const TypeDomaineHebdomadaire& domaine, int maximum,
                              std::string& texte);
  // The same text for any small set (members 1 to maximum, at most 255).
  template <int Lo, int Hi>
  static void EnsembleEnChaine(const Ensemble<Lo, Hi>& ensemble, int maximum, std::string& texte);
  // The span of the set written as dates: "du 05/01/2009 au 18/01/2009",
  // "du 05 au 11 janvier", "5 janvier 2009"... "?" for the empty set.
  // decalageDebut and decalageFin are days within the first and last week.
  static void DomaineEnDates(const TypeDomaineHebdomadaire& domaine, int decalageDebut,
                             TDateTime premierJour, int decalageFin, bool tiret, bool annee,
                             bool anneeSurQuatre, bool numerique, bool abrege, bool dateUnique,
                             std::string& texte);

 private:
  static void AjouterSuite(std::string& texte, int premier, int dernier);
};

template <int Lo, int Hi>
void TMethodesDomaine::EnsembleEnChaine(const Ensemble<Lo, Hi>& ensemble, int maximum,
                                        std::string& texte) {
  texte.clear();
  if (maximum > 255) maximum = 255;
  int longueur = 0;
  for (int j = 1; j <= maximum + 1; ++j) {
    if (j <= maximum && ensemble.Contient(j)) {
      ++longueur;
    } else if (longueur > 0) {
      AjouterSuite(texte, j - longueur, j - 1);
      longueur = 0;
    }
  }
  texte = "[" + texte + "]";
}

namespace Domaine {

// Module start: the French texts of the unit.
void Initialiser();

}  // namespace Domaine

}  // namespace zem
