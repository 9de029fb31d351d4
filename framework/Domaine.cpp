#include "framework/Domaine.h"

#include <algorithm>
#include <cstdint>

#include "framework/Calendrier.h"
#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

const Traduction::TTexte TextesDomaine[] = {
    {"Domaine_RS_Du", "du"},
    {"Domaine_RS_Au", "au"},
};

// The translatable words of the spans of dates.
std::string RS_DomaineDu() { return Traduction::Traduire("Domaine_RS_Du"); }
std::string RS_DomaineAu() { return Traduction::Traduire("Domaine_RS_Au"); }

TDateTime JourDeSemaine(TDateTime premierJour, int semaine, int decalage) {
  return static_cast<TDateTime>(JourEntier(premierJour) +
                                7 * (static_cast<std::int64_t>(semaine) - 1) + decalage);
}

}  // namespace

int TMethodesDomaine::PremiereSemaine(const TypeDomaineHebdomadaire& domaine) {
  for (int i = 1; i <= 52; ++i)
    if (domaine.Contient(i)) return i;
  return 0;
}

int TMethodesDomaine::DerniereSemaine(const TypeDomaineHebdomadaire& domaine) {
  for (int i = 52; i >= 1; --i)
    if (domaine.Contient(i)) return i;
  return 0;
}

int TMethodesDomaine::NombreSemaines(const TypeDomaineHebdomadaire& domaine) {
  if (domaine.Vide()) return 0;
  int n = 0;
  for (int i = 1; i <= 52; ++i) n += domaine.Contient(i) ? 1 : 0;
  return n;
}

bool TMethodesDomaine::EstContinu(const TypeDomaineHebdomadaire& domaine) {
  int premiere, derniere;
  bool unique;
  PremiereSuite(domaine, premiere, derniere, unique);
  return unique;
}

void TMethodesDomaine::PremiereSuite(const TypeDomaineHebdomadaire& domaine, int& premiere,
                                     int& derniere, bool& suiteUnique) {
  premiere = 0;
  derniere = 0;
  suiteUnique = false;
  TypeDomaineHebdomadaire suite;
  int i = PremiereSemaine(domaine);
  if (i == 0) return;
  premiere = i;
  while (i <= 52 && domaine.Contient(i)) {
    suite.Inclure(i);
    ++i;
  }
  derniere = i - 1;
  // Compared on weeks 1..52 only: stray bits outside the year play no part.
  suiteUnique = (suite == domaine * TypeDomaineHebdomadaire::Plein());
}

void TMethodesDomaine::BornesPremiereSuite(const TypeDomaineHebdomadaire& domaine, int& premiere,
                                           int& derniere) {
  bool unique;
  PremiereSuite(domaine, premiere, derniere, unique);
}

int TMethodesDomaine::RangSemaine(int semaine, const TypeDomaineHebdomadaire& domaine) {
  if (semaine <= 0) return 0;
  const bool membre = domaine.Contient(semaine);
  int rang = 0;
  const int fin = std::min(semaine, 52);
  for (int i = 1; i <= fin; ++i)
    if (domaine.Contient(i) == membre) ++rang;
  // Weeks past the 52nd are never members.
  if (!membre && semaine > 52) rang += semaine - 52;
  return rang;
}

void TMethodesDomaine::AlternerSemaines(bool inclure, bool tete, int k, int p,
                                        TypeDomaineHebdomadaire& domaine) {
  const int premiere = PremiereSemaine(domaine);
  const int derniere = DerniereSemaine(domaine);
  // A cycle needs at least one week (p = 0 would divide by zero).
  if (premiere == 0 || p < 1) return;
  int d = 1;
  for (int i = premiere; i <= derniere; ++i) {
    const bool choisie = tete ? d < k : d > p - k;
    if (choisie) domaine.Basculer(i, inclure);
    d = (d % p) + 1;
  }
}

void TMethodesDomaine::DomaineDeDate(bool jusqua, bool inclusif, TDateTime date,
                                     TDateTime premierJour, TypeDomaineHebdomadaire& domaine) {
  domaine = TypeDomaineHebdomadaire();
  const int w = TMethodesCalendrier::NumeroSemaine(false, date, premierJour);
  if (w <= 0) return;
  if (w > 52) {
    if (jusqua) domaine = TypeDomaineHebdomadaire::Plein();
    return;
  }
  if (jusqua)
    domaine = TypeDomaineHebdomadaire::Intervalle(1, inclusif ? w : w - 1);
  else
    domaine.Inclure(w);
}

void TMethodesDomaine::DomaineEntreDates(TypeDomaineHebdomadaire& domaine, TDateTime date1,
                                         TDateTime date2, TDateTime premierJour) {
  domaine = TypeDomaineHebdomadaire();
  const int w1 = TMethodesCalendrier::NumeroSemaine(false, date1, premierJour);
  const int w2 = TMethodesCalendrier::NumeroSemaine(false, date2, premierJour);
  if (w1 < 1 || w1 > 52 || w2 < 1 || w2 > 52) return;
  domaine = TypeDomaineHebdomadaire::Intervalle(std::min(w1, w2), std::max(w1, w2));
}

void TMethodesDomaine::AjouterSuite(std::string& texte, int premier, int dernier) {
  if (!texte.empty()) texte += ',';
  if (dernier > premier) {
    texte += IntToStr(premier);
    texte += "..";
  }
  texte += IntToStr(dernier);
}

void TMethodesDomaine::DomaineEnChaine(const TypeDomaineHebdomadaire& domaine, int maximum,
                                       std::string& texte) {
  EnsembleEnChaine(domaine, maximum, texte);
}

void TMethodesDomaine::DomaineEnDates(const TypeDomaineHebdomadaire& domaine, int decalageDebut,
                                      TDateTime premierJour, int decalageFin, bool tiret,
                                      bool annee, bool anneeSurQuatre, bool numerique, bool abrege,
                                      bool dateUnique, std::string& texte) {
  const int premiere = PremiereSemaine(domaine);
  if (premiere == 0) {
    texte.assign(1, '?');
    return;
  }
  const TDateTime debut = JourDeSemaine(premierJour, premiere, decalageDebut);
  int y1, m1, d1;
  DecodeDate(debut, y1, m1, d1);

  std::string format = numerique ? "dd/mm" : "dd mm";
  if (annee) {
    format += numerique ? "/" : " ";
    format += anneeSurQuatre ? "yyyy" : "yy";
  }
  const bool nomLong = !abrege;

  if (dateUnique) {
    texte = FormatDateTime(format, debut);
    if (!numerique) TMethodesCalendrier::MoisEnNom(texte, nomLong, false);
    return;
  }

  const TDateTime fin = JourDeSemaine(premierJour, DerniereSemaine(domaine), decalageFin);
  int y2, m2, d2;
  DecodeDate(fin, y2, m2, d2);
  const std::string separateur = tiret ? "-" : RS_DomaineAu();

  std::string texteFin = FormatDateTime(format, fin);
  if (!numerique) TMethodesCalendrier::MoisEnNom(texteFin, nomLong, false);

  std::string texteDebut;
  if (numerique) {
    texteDebut = FormatDateTime(format, debut);
  } else {
    // The year, then the month, are written once, at the end, when both dates share them.
    std::string formatDebut = format;
    if (annee && y1 == y2 && !tiret) formatDebut = "dd mm";
    if (m1 == m2 && !tiret && (!annee || y1 == y2)) formatDebut = "dd";
    texteDebut = FormatDateTime(formatDebut, debut);
    if (formatDebut.find("mm") != std::string::npos)
      TMethodesCalendrier::MoisEnNom(texteDebut, nomLong, false);
  }

  texte = texteDebut + " " + separateur + " " + texteFin;
  if (!tiret) texte = RS_DomaineDu() + " " + texte;
}

namespace Domaine {

void Initialiser() { Traduction::AjouterTextes(TextesDomaine); }

}  // namespace Domaine

}  // namespace zem
