/*
 * Turns a set of meeting numbers into a place, a length, rows, colours and text for a grid. The
 * block's methods add numbers to the sorted Rencontres, and every addition ends in
 * ActualiserDepuisRencontres, which recomputes Place and Duree from the stored records;
 * EstDessinable and Lignes then read only those results and the column's bounds. The free
 * functions keep no state: they copy the record again on each call, and LignesRencontre builds on
 * NombreLignesInformation and TexteLigneRencontre.
 */
#include "features/meetings/WinBlocRencontre.h"

#include <algorithm>
#include <set>

#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinJourneeRencontre.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem {

namespace {

constexpr std::uint32_t Argent = 0xC0C0C0;

// Number 0 means no meeting and is turned down before the table is asked. The content of r counts
// only when the answer is true, so callers test it before reading a field.
bool Lire(std::uint32_t rencontre, TRencontre& r) {
  return rencontre != 0 && WinRencontre::Unite().CopierArticle(rencontre, &r);
}

}  // namespace

void TBlocRencontre::DefinirRencontre(std::uint32_t rencontre) {
  // The binary search relies on Rencontres being sorted, and inserting at the position found keeps
  // it so. A number already present is not added again, but place and length are still reloaded.
  const auto it = std::lower_bound(Rencontres.begin(), Rencontres.end(), rencontre);
  if (it == Rencontres.end() || *it != rencontre) Rencontres.insert(it, rencontre);
  ActualiserDepuisRencontres();
}

void TBlocRencontre::DefinirListeRencontres(const std::vector<std::uint32_t>& liste) {
  std::vector<std::uint32_t> v;
  // Both inputs must be sorted or the union is undefined, so the caller sorts `liste`. The result
  // goes to a separate vector because set_union may not write over its own inputs.
  std::set_union(Rencontres.begin(), Rencontres.end(), liste.begin(), liste.end(),
                 std::back_inserter(v));
  Rencontres = std::move(v);
  ActualiserDepuisRencontres();
}

void TBlocRencontre::ActualiserDepuisRencontres() {
  // With no meeting, or an unreadable first one, the block keeps its former place and length.
  if (Rencontres.empty()) return;
  // Grid minutes depend on the layout, so the column's own layout decides; the active one serves
  // only a block without a column.
  const bool planning = Journee ? Journee->Planning() : WinGrilleRencontre::PlanningActif();
  TRencontre r{};
  if (!Lire(Rencontres.front(), r)) return;
  Duree = r.Duree;
  Place = WinGrilleRencontre::MinuteGrilleDeLaRencontre(Rencontres.front(), planning);
  if (Place < WinRencontre::PasDePlace) {
    // The end is the latest of all placed meetings, not that of the last one. With the first at
    // 600 for 10 and a second at 605 for 15, fin goes from 610 to 620 and Duree becomes 20. Place
    // stays that of the lowest number; unreadable or unplaced meetings are passed over.
    std::int32_t fin = Place + r.Duree;
    for (std::size_t i = 1; i < Rencontres.size(); ++i) {
      TRencontre s{};
      if (!Lire(Rencontres[i], s)) continue;
      const std::int32_t p = WinGrilleRencontre::MinuteGrilleDeLaRencontre(Rencontres[i], planning);
      if (p >= WinRencontre::PasDePlace) continue;
      fin = std::max(fin, p + s.Duree);
    }
    Duree = fin - Place;
    PlaceOrigine = Place;
  } else {
    // Here Duree stays that of the first meeting alone, since the others are not looked at.
    // PlaceOrigine keeps the "no place" value, which tells this suggested place from a real one.
    const std::int32_t m = WinGrilleRencontre::MeilleureMinuteGrille(Rencontres.front(), planning);
    Place = m >= WinRencontre::PasDePlace ? 0 : m;
    PlaceOrigine = WinRencontre::PasDePlace;
  }
  DureeOrigine = Duree;
}

bool TBlocRencontre::EstDessinable() const {
  return Journee && Place < WinRencontre::PasDePlace && Duree > 0;
}

bool TBlocRencontre::Lignes(std::int32_t& premiere, std::int32_t& nombre) const {
  if (!EstDessinable()) return false;
  std::int32_t d = Place;
  // The clamp comes before the modulo because Place and the column's bounds share the grid's
  // scale. In the hour layout 615 then gives row 15. Both outputs are left untouched when the
  // answer is false.
  if (d < Journee->PremiereMinute()) d = Journee->PremiereMinute();
  if (d > Journee->DerniereMinute()) d = Journee->DerniereMinute();
  if (!Journee->Planning()) d %= 60;
  premiere = d;
  nombre = Duree;
  return true;
}

namespace WinBlocRencontre {

std::uint32_t CouleurFond(std::uint32_t rencontre, std::uint8_t cote, bool afficherDesiderata) {
  TRencontre r{};
  if (!afficherDesiderata || !Lire(rencontre, r)) return Argent;
  // Any side other than CoteResponsables takes the teacher's wish. CouleurCoin makes the opposite
  // choice, so the two must change together.
  return WinRencontre::CouleurVoeu(cote == CoteResponsables ? r.VoeuEleve : r.VoeuProfesseur);
}

bool CouleurCoin(std::uint32_t rencontre, std::uint8_t cote, bool afficherDesiderata,
                 std::uint32_t& couleur) {
  TRencontre r{};
  // Equal wishes need no corner, the background already showing them. `couleur` is written only
  // when the answer is true.
  if (!afficherDesiderata || !Lire(rencontre, r) || r.VoeuEleve == r.VoeuProfesseur) return false;
  couleur = WinRencontre::CouleurVoeu(cote == CoteResponsables ? r.VoeuProfesseur : r.VoeuEleve);
  return true;
}

int NombreLignesInformation(std::uint32_t rencontre) {
  TRencontre r{};
  if (!Lire(rencontre, r)) return 4;
  const std::uint32_t salle = WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(
      r.PointeurProfesseur, r.PointeurSessionRencontre);
  // The default room counts as no room. The conditional applies to the whole "or": either case
  // gives 3.
  return salle == 0 || salle == WinSalle::NumeroSalleParDefaut() ? 3 : 4;
}

std::string TexteLigneRencontre(std::uint32_t rencontre, int ligne, std::uint8_t cote,
                                std::uint32_t parent,
                                const TConfigurationPlanningRencontres& configuration) {
  TRencontre r{};
  if (!Lire(rencontre, r)) return {};
  // `ligne` is only a position; the configuration turns it into the kind of content for this side,
  // and the switch below works on that kind.
  const int genre = WinPlanningRencontres::GenreAfficheALaLigne(configuration, cote, ligne);
  const std::vector<std::uint32_t> parents =
      WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(rencontre);
  switch (genre) {
    case 0:
      return WinMatiere::LibelleMatiere(r.PointeurMatiere);
    case 1: {
      std::string t = WinProfesseur::CiviliteProfesseur(r.PointeurProfesseur);
      t += ' ';
      t += WinProfesseur::NomProfesseur(r.PointeurProfesseur);
      return t;
    }
    case 2: {
      std::string nom = WinEleve::NomEleve(r.PointeurEleve);
      if (cote == CoteResponsables) {
        // The name tells the children of one parent apart.
        const std::uint32_t p = parent != 0 ? parent : (parents.empty() ? 0 : parents.front());
        // A set of students, not a count of meetings: one child with three meetings gives size 1
        // and an empty text, which LignesRencontre then drops.
        std::set<std::uint32_t> enfants;
        for (const std::uint32_t n : WinLegendeGrilleRencontre::RencontresDeLaRessource(
                 RessourceResponsable, p, r.PointeurSessionRencontre))
          enfants.insert(WinRencontre::PointeurEleveRencontre(n));
        return enfants.size() > 1 ? nom : std::string();
      }
      if (r.PointeurClasse != 0 && r.PointeurClasse != WinClasse::NumeroClasseParDefaut()) {
        nom += " (";
        nom += WinClasse::NomClasse(r.PointeurClasse);
        nom += ')';
      }
      return nom;
    }
    case 3: {
      std::string t;
      // At most two parents are named, whatever the number linked to the meeting.
      for (std::size_t i = 0; i < parents.size() && i < 2; ++i) {
        if (i > 0) t += ", ";
        // Without a civility the label starts with its blank.
        std::string nom = WinResponsable::CiviliteEtNomResponsable(parents[i]);
        nom.erase(0, nom.find_first_not_of(' ') == std::string::npos ? nom.size()
                                                                      : nom.find_first_not_of(' '));
        t += nom;
      }
      return t;
    }
    case 4: {
      std::string t;
      WinRelationSessionRencontreProfSalle::NomSalleDuProfesseurDansSession(
          r.PointeurProfesseur, r.PointeurSessionRencontre, t);
      return t;
    }
    default:
      return {};
  }
}

std::vector<std::string> LignesRencontre(std::uint32_t rencontre, std::uint8_t cote,
                                         std::uint32_t parent,
                                         const TConfigurationPlanningRencontres& configuration,
                                         std::int32_t& decalage) {
  TRencontre r{};
  decalage = 0;
  std::vector<std::string> lignes;
  if (!Lire(rencontre, r)) return lignes;
  const int n = NombreLignesInformation(rencontre);
  // Centres the lines in the block: a length of 10 with 3 lines starts at row 3. The count used is
  // taken before empty lines are dropped.
  if (r.Duree > n) decalage = (r.Duree - n) / 2;
  for (int i = 0; i < n && i < r.Duree; ++i) {
    std::string t = TexteLigneRencontre(rencontre, i, cote, parent, configuration);
    if (!t.empty()) lignes.push_back(std::move(t));
  }
  return lignes;
}

}  // namespace WinBlocRencontre
}  // namespace zem
