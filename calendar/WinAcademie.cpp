/*
 * Keeps the school holiday ranges by zone and school year, and applies those of an academy to the
 * current base. Initialiser has LireCalendriers parse the built-in text into Calendriers, the
 * shared map that VacancesScolaires reads and Finaliser empties. An academy found by name or
 * postal code is a number from 1, with 0 for none, and ZoneAcademie turns it into the zone used in
 * look-ups. AffecterDatesAcademie then updates the establishments' academy, the dates of the year
 * and the holidays, in that order.
 */
#include "calendar/WinAcademie.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "framework/ChaineUnicode.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAcademie {

// The text of the data file, made a part of the program by the build.
extern const char* const DonneesVacancesScolaires;

namespace {

// Keyed by zone, then school year. A key that is present has at least one range, since
// LireCalendriers refuses a line without any.
std::map<std::pair<int, int>, TypeTableauVacancesScolaires> Calendriers;

const Traduction::TTexte Textes[] = {
    {"FicChoixDatesAcademieZemRecalculeLesJoursFeries",
     "Les jours fériés et les vacances déjà saisis vont être remplacés. Voulez-vous les "
     "supprimer d'abord ?"},
    {"WinAffJourFerie/VacancesNonDisponibles",
     "Le calendrier des vacances de cette zone n'est pas disponible pour cette année scolaire."},
    {"WinAffJourFerie/ZemRecalculeLesJoursFeries",
     "Voulez-vous supprimer les jours fériés saisis avant de calculer les jours fériés "
     "nationaux ?"},
    {"WinAffJourFerie/VoulezVousCalculerJoursFeries",
     "Voulez-vous calculer les jours fériés nationaux ?"},
};

std::int32_t Demander(const std::string& texte, bool avecAnnuler) {
  std::uint8_t boutons = (1u << mdbYes) | (1u << mdbNo);
  if (avecAnnuler) boutons = static_cast<std::uint8_t>(boutons | (1u << mdbCancel));
  return VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation, BoutonsDeValeur(boutons));
}

// The national public holidays of the year, asked first when the zone has
// no calendar: with holidays already set, whether they go first (Annuler
// computes nothing).
void ProposerCalculJoursFeries(bool demander) {
  if (!demander) {
    WinJourFerie::CreerJoursFeriesDeLAnnee(false);
    return;
  }
  const std::string texte = Traduction::Traduire("WinAffJourFerie/VacancesNonDisponibles") + "\n";
  if (WinJourFerie::NombreDeJoursFeries() > 0) {
    const std::int32_t r =
        Demander(texte + Traduction::Traduire("WinAffJourFerie/ZemRecalculeLesJoursFeries"), true);
    // Yes and No both compute; the flag passed says whether the old holidays go first. Any other
    // answer leaves them as they were.
    if (r == mrYes || r == mrNo) WinJourFerie::CreerJoursFeriesDeLAnnee(r == mrYes);
  } else if (Demander(texte + Traduction::Traduire("WinAffJourFerie/VoulezVousCalculerJoursFeries"),
                      false) == mrYes) {
    WinJourFerie::CreerJoursFeriesDeLAnnee(true);
  }
}

bool LireEntier(std::string_view s, int& n) { return TryStrToInt(s, n); }

// "yyyy-mm-dd".
bool LireDate(std::string_view s, TDateTime& d) {
  // The length and the dashes are checked first, so each substr stays inside the text;
  // TryEncodeDate then refuses a day that does not exist, such as 2023-02-30.
  int a = 0, m = 0, j = 0;
  return s.size() == 10 && s[4] == '-' && s[7] == '-' && LireEntier(s.substr(0, 4), a) &&
         LireEntier(s.substr(5, 2), m) && LireEntier(s.substr(8, 2), j) &&
         TryEncodeDate(a, m, j, d);
}

// The pieces are views into s and last no longer than its text. The loop goes one step past the
// end to push the last piece: "a;b;" gives three, the last one empty, and an empty text gives one.
std::vector<std::string_view> Couper(std::string_view s, char separateur) {
  std::vector<std::string_view> r;
  std::size_t debut = 0;
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == separateur) {
      r.push_back(s.substr(debut, i - debut));
      debut = i + 1;
    }
  return r;
}

// The name (in the program's own code page, whose accented letters keep
// their Unicode values) in US-ASCII, each accented letter its bare letter,
// and small letters.
std::string Replie(std::string_view nom) {
  std::string r;
  for (const char x : nom) {
    // A letter without an ASCII form comes back as 0 and becomes '?', so two such letters compare
    // equal.
    const char a = ChaineUnicode::FormeAscii(static_cast<unsigned char>(x));
    r += static_cast<char>(std::tolower(static_cast<unsigned char>(a != 0 ? a : '?')));
  }
  return r;
}

TDateTime Janvier(int annee) { return EncodeDate(annee, 1, 1); }

// The number the first n characters of a code form; -1 when they are not
// all digits.
int Nombre(std::string_view code, std::size_t n) {
  if (code.size() < n) return -1;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(code[i]))) return -1;
    v = v * 10 + (code[i] - '0');
  }
  return v;
}

// The number of the département part of a postal code as the table keeps
// it: two digits, or three from 96 on.
int NumeroDuCode(std::string_view code) {
  // "75011" gives 75; "97400" starts with 97, so three digits are read and give 974. A code too
  // short or not numeric gives -1, which the callers treat as no département.
  const int n = Nombre(code, 2);
  return n >= 96 ? Nombre(code, 3) : n;
}

}  // namespace

// A line reads zone;year;start..end;start..end and so on. It is all or nothing: the lines go into
// a local map that replaces Calendriers only once the whole text is good, so a failure leaves the
// calendars in place.
bool LireCalendriers(std::string_view texte, std::string& erreur) {
  std::map<std::pair<int, int>, TypeTableauVacancesScolaires> lus;
  int numero = 0;
  for (std::string_view ligne : Couper(texte, '\n')) {
    // Blank and # lines are counted too, so the number in the message is the line's place in the
    // text.
    ++numero;
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ')) ligne.remove_suffix(1);
    if (ligne.empty() || ligne.front() == '#') continue;
    const std::vector<std::string_view> champs = Couper(ligne, ';');
    int zone = 0, annee = 0;
    // A zone and year may appear once only, and need at least one range.
    bool bonne = champs.size() >= 3 && LireEntier(champs[0], zone) && zone >= 1 && zone <= 13 &&
                 LireEntier(champs[1], annee) && !lus.contains({zone, annee});
    TypeTableauVacancesScolaires plages;
    for (std::size_t i = 2; bonne && i < champs.size(); ++i) {
      TPlageVacances p;
      const std::size_t points = champs[i].find("..");
      // Ranges must come by rising start date: VacancesDisponibles takes the front and back ones
      // as the bounds of the table. An empty field, as after a trailing ';', has no ".." and makes
      // the line wrong.
      bonne = points != std::string_view::npos &&
              LireDate(champs[i].substr(0, points), p.DateDebut) &&
              LireDate(champs[i].substr(points + 2), p.DateFin) && p.DateDebut < p.DateFin &&
              (plages.empty() || plages.back().DateDebut < p.DateDebut);
      plages.push_back(p);
    }
    if (!bonne) {
      erreur = "Ligne " + std::to_string(numero) +
               " du calendrier des vacances incorrecte : " + std::string(ligne);
      return false;
    }
    lus[{zone, annee}] = std::move(plages);
  }
  Calendriers = std::move(lus);
  return true;
}

TypeTableauVacancesScolaires VacancesScolaires(int annee, int zone) {
  const auto it = Calendriers.find({zone, annee});
  return it == Calendriers.end() ? TypeTableauVacancesScolaires{} : it->second;
}

// Gives the year under which the table files a school year, and a 1 January to test the table's
// cover with. From 2 September 2024 to 5 July 2025 it gives 2024 and 1 January 2025. A year
// starting on 6 January 2025 with the same end also gives 2024, as 1 August 2025 is past its end.
// In zones 10 and 13 the nearest 1 January decides: a start on 15 December 2024 gives 2025.
int AnneeDeTable(int zone, TDateTime premier, TDateTime dernier, TDateTime& reference) {
  int y = 0, m = 0, j = 0;
  DecodeDate(premier, y, m, j);
  if (zone == 10 || zone == 13) {
    // The school year follows the calendar year.
    if (Janvier(y + 1) - premier < premier - Janvier(y)) ++y;
    reference = Janvier(y);
    return y;
  }
  if (EncodeDate(y, 8, 1) >= dernier) --y;
  reference = Janvier(y + 1) >= dernier ? Janvier(y) : Janvier(y + 1);
  return y;
}

bool VacancesDisponibles(int zone) {
  // Zone 0 means no zone known: the answer is then whether some zone has a calendar for the
  // current year.
  if (zone == 0) {
    for (int z = 1; z <= 13; ++z)
      if (VacancesDisponibles(z)) return true;
    return false;
  }
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDateTime reference = 0;
  const int annee = AnneeDeTable(zone, infos.DateDebutAnnee, infos.DateFinAnnee, reference);
  const TypeTableauVacancesScolaires v = VacancesScolaires(annee, zone);
  return !v.empty() && v.front().DateDebut < reference && reference < v.back().DateFin;
}

int AcademieDeNom(std::string_view nom) {
  const std::string cherche = Replie(nom);
  for (std::size_t i = 0; i < Academies.size(); ++i)
    if (Replie(Academies[i].Nom) == cherche) return static_cast<int>(i) + 1;
  return 0;
}

int DepartementDuCodePostal(std::string_view code) {
  const int n = NumeroDuCode(code);
  if (n > 0 && n < 96) return n;
  // Keeps 971 to 976 and 986 to 988: 974 % 900 is 74, inside the first span.
  if (n >= 900 && ((n % 900 >= 71 && n % 900 <= 76) || (n % 900 >= 86 && n % 900 <= 88)))
    return n;
  return 0;
}

int AcademieDuCodePostal(std::string_view code) {
  const int a = NumeroDuCode(code);
  if (a <= 0) return 0;
  for (std::size_t i = 0; i < Academies.size(); ++i)
    for (std::uint16_t d : Academies[i].Departements) {
      // A 0 ends an academy's list of départements when it does not fill the array.
      if (d == 0) break;
      if (d == a) return static_cast<int>(i + 1);
    }
  return 0;
}

int ZoneAcademie(int academie) {
  return academie >= 1 && academie <= static_cast<int>(Academies.size())
             ? Academies[static_cast<std::size_t>(academie - 1)].Zone
             : 0;
}

// With no main establishment, or a name matching no academy, the zone is 0 and VacancesDisponibles
// looks at all zones. AllerA moves the establishments' current record.
bool VacancesDisponiblesEtablissement() {
  std::string nom;
  const std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  if (e != 0 && WinEtablissement::Unite().AllerA(e))
    nom = WinEtablissement::Unite().Tampon()->Academie.str();
  return VacancesDisponibles(ZoneAcademie(AcademieDeNom(nom)));
}

// Zones 1 to 3 read as letters, 2 giving "B"; a zone above 3 shows the academy's name.
std::string TexteZone(int academie) {
  const int zone = ZoneAcademie(academie);
  if (zone >= 1 && zone <= 3) return std::string(1, static_cast<char>('A' + zone - 1));
  return zone == 0 ? std::string{} : Academies[static_cast<std::size_t>(academie - 1)].Nom;
}

// True means that the dates of the year were written, not that the call succeeded: holidays may
// have changed when it returns false.
bool AffecterDatesAcademie(const TChoixDates& choix) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TypeTableauVacancesScolaires plages;
  const int zone = ZoneAcademie(choix.Academie);
  int y = 0;
  if (zone != 0) {
    TDateTime reference = 0;
    y = AnneeDeTable(zone, infos.DateDebutAnnee, infos.DateFinAnnee, reference);
    const std::string nom = Academies[static_cast<std::size_t>(choix.Academie - 1)].Nom;
    std::vector<std::uint32_t> etablissements;
    // The numbers are gathered before any change, so the walk does not run over records being
    // modified.
    WinEtablissement::Unite().Parcourir(0, [&] {
      etablissements.push_back(WinEtablissement::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t e : etablissements)
      if (WinEtablissement::Unite().AllerA(e))
        WinEtablissement::ModifierAcademieEtablissementCourant(nom);
    plages = VacancesScolaires(y, zone);
  }
  // Stays at No when the question is not asked, so nothing is deleted further down.
  std::int32_t reponse = mrNo;
  if (!plages.empty() && WinJourFerie::NombreDeJoursFeries() > 0) {
    reponse =
        Demander(Traduction::Traduire("FicChoixDatesAcademieZemRecalculeLesJoursFeries"), true);
    if (reponse != mrYes && reponse != mrNo) return false;
  }
  const bool calendaire = zone == 10 || zone == 13;
  TDateTime f = infos.DateDebutAnnee, l = infos.DateFinAnnee;
  if (!plages.empty() && choix.DebutAnnee) {
    const TDateTime reference = calendaire ? EncodeDate(y, 1, 1) : EncodeDate(y, 8, 1);
    // The range spanning the reference date is the break before the year; the year starts with the
    // week in which that break ends.
    for (const TPlageVacances& p : plages)
      if (p.DateDebut < reference && p.DateFin > reference)
        f = WinPreference::DebutDeSemaine(p.DateFin);
    // Only the start was chosen, so the old end is kept if it falls within 52 weeks of it;
    // otherwise the end becomes f + 363, the last day of 52 full weeks.
    if (!choix.FinAnnee && !(f <= l && l < f + 364)) l = f + 363;
  }
  if (!plages.empty() && choix.FinAnnee) {
    const TDateTime reference = calendaire ? EncodeDate(y, 12, 31) : EncodeDate(y + 1, 7, 31);
    for (const TPlageVacances& p : plages)
      if (p.DateDebut < reference && p.DateFin > reference)
        l = WinPreference::FinDeSemaine(p.DateDebut);
    // The same 52-week limit, with the start moved to fit the chosen end.
    if (!choix.DebutAnnee && !(f <= l && l < f + 364)) f = l - 363;
  }
  bool datesChangees = false;
  if (!plages.empty() && (choix.DebutAnnee || choix.FinAnnee)) {
    namespace A = WinParametreEtablissementAnneeScolaire;
    // The new dates stay in f and l until they are accepted; infos refers to the base's own
    // record, so a refusal must come before it is written.
    if (!A::ModifierDatesAnneeScolaire(infos.DateDebutAnnee, f, infos.DateFinAnnee, l))
      return false;
    infos.DateDebutAnnee = f;
    infos.DateFinAnnee = l;
    WinDomaine::CalculerSemainesDeLAnnee();
    A::ApresModificationDates();
    datesChangees = true;
  }
  // Deletion comes before both creations below, or it would take the new holidays away as well.
  if (reponse == mrYes) WinJourFerie::SupprimerTousLesJoursFeries();
  if (choix.FeriesNationaux) ProposerCalculJoursFeries(plages.empty());
  // Both bounds of a range are left out: 2024-10-19..2024-11-04 makes holidays from 20 October to
  // 3 November. The break keeps a day covered by two ranges from being created twice.
  if (!plages.empty() && choix.VacancesZone)
    for (TDateTime h = infos.DateDebutAnnee; h < infos.DateFinAnnee; h += 1)
      for (const TPlageVacances& p : plages)
        if (p.DateDebut < h && h < p.DateFin) {
          WinJourFerie::CreerJourFerie(h, h);
          break;
        }
  // Runs last, once the holidays are final, and also when no zone was chosen.
  WinJourFerie::RecalculerSemainesFeriees();
  UniteTable::SignalerBaseModifiee();
  return datesChangees;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // A failed read leaves Calendriers untouched, so the clear below also drops calendars from an
  // earlier read.
  std::string erreur;
  // The file is the program's own: a fault in it is the build's, caught by
  // the tests; the calendars are then none.
  if (!LireCalendriers(DonneesVacancesScolaires, erreur)) Calendriers.clear();
}

void Finaliser() { Calendriers.clear(); }

}  // namespace zem::WinAcademie
