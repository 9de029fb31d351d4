#include "calendar/WinAcademie.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "framework/ChaineUnicode.h"
#include "framework/Format.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"

namespace zem::WinAcademie {

// The text of the data file, made a part of the program by the build.
extern const char* const DonneesVacancesScolaires;

namespace {

std::map<std::pair<int, int>, TypeTableauVacancesScolaires> Calendriers;

bool LireEntier(std::string_view s, int& n) { return TryStrToInt(s, n); }

// "yyyy-mm-dd".
bool LireDate(std::string_view s, TDateTime& d) {
  int a = 0, m = 0, j = 0;
  return s.size() == 10 && s[4] == '-' && s[7] == '-' && LireEntier(s.substr(0, 4), a) &&
         LireEntier(s.substr(5, 2), m) && LireEntier(s.substr(8, 2), j) &&
         TryEncodeDate(a, m, j, d);
}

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
    const char a = ChaineUnicode::FormeAscii(static_cast<unsigned char>(x));
    r += static_cast<char>(std::tolower(static_cast<unsigned char>(a != 0 ? a : '?')));
  }
  return r;
}

TDateTime Janvier(int annee) { return EncodeDate(annee, 1, 1); }

}  // namespace

bool LireCalendriers(std::string_view texte, std::string& erreur) {
  std::map<std::pair<int, int>, TypeTableauVacancesScolaires> lus;
  int numero = 0;
  for (std::string_view ligne : Couper(texte, '\n')) {
    ++numero;
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ')) ligne.remove_suffix(1);
    if (ligne.empty() || ligne.front() == '#') continue;
    const std::vector<std::string_view> champs = Couper(ligne, ';');
    int zone = 0, annee = 0;
    bool bonne = champs.size() >= 3 && LireEntier(champs[0], zone) && zone >= 1 && zone <= 13 &&
                 LireEntier(champs[1], annee) && !lus.contains({zone, annee});
    TypeTableauVacancesScolaires plages;
    for (std::size_t i = 2; bonne && i < champs.size(); ++i) {
      TPlageVacances p;
      const std::size_t points = champs[i].find("..");
      bonne = points != std::string_view::npos && LireDate(champs[i].substr(0, points), p.DateDebut) &&
              LireDate(champs[i].substr(points + 2), p.DateFin) && p.DateDebut < p.DateFin &&
              (plages.empty() || plages.back().DateDebut < p.DateDebut);
      plages.push_back(p);
    }
    if (!bonne) {
      erreur = "Ligne " + std::to_string(numero) + " du calendrier des vacances incorrecte : " +
               std::string(ligne);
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

int ZoneAcademie(int academie) {
  return academie >= 1 && academie <= static_cast<int>(Academies.size())
             ? Academies[static_cast<std::size_t>(academie - 1)].Zone
             : 0;
}

bool VacancesDisponiblesEtablissement() {
  std::string nom;
  const std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  if (e != 0 && WinEtablissement::Unite().AllerA(e))
    nom = WinEtablissement::Unite().Tampon()->Academie.str();
  return VacancesDisponibles(ZoneAcademie(AcademieDeNom(nom)));
}

std::string TexteZone(int academie) {
  const int zone = ZoneAcademie(academie);
  if (zone >= 1 && zone <= 3) return std::string(1, static_cast<char>('A' + zone - 1));
  return zone == 0 ? std::string{} : Academies[static_cast<std::size_t>(academie - 1)].Nom;
}

void Initialiser() {
  std::string erreur;
  // The file is the program's own: a fault in it is the build's, caught by
  // the tests; the calendars are then none.
  if (!LireCalendriers(DonneesVacancesScolaires, erreur)) Calendriers.clear();
}

void Finaliser() { Calendriers.clear(); }

}  // namespace zem::WinAcademie
