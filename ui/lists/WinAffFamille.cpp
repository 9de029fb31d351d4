/*
 * Keeps one table of family numbers, by work group and list kind, and answers from it what a
 * list's family column shows. The table is cleared and refilled by a step that runs once a base's
 * tables are read, then changed when the user picks a family or when one is deleted. The second
 * half is the chooser: Calculer reads the links of the given elements into a grid of states,
 * Cliquer changes that grid in memory alone, and Appliquer writes it back to the links. Calculer
 * has to come first, since the other two work on the families, ranks and elements it stored.
 */
#include "ui/lists/WinAffFamille.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffFamille {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinAffFamilleFamille", "Famille"},
};

// The step is registered and later withdrawn under this one name, so both calls must keep using
// it.
const char* const NomEtape = "WinAffFamille";

TFamillesAffichees familles{};

}  // namespace

std::uint8_t GenreFamilleDuGenreAffichage(std::uint8_t genreListe) {
  switch (genreListe & 0x7F) {
    case 1:
      return WinFamille::FamMatiere;
    case 2:
      return WinFamille::FamProfesseur;
    case 3:
      return WinFamille::FamClasse;
    case 4:
      return WinFamille::FamEleve;
    case 5:
      return WinFamille::FamGroupe;
    case 6:
      return WinFamille::FamSalle;
    case 7:
      return WinFamille::FamCours;
    default:
      return WinFamille::FamAucun;
  }
}

std::uint8_t GenreAffichageDuGenreFamille(std::uint8_t genreFamille) {
  switch (genreFamille & 0x7F) {
    case WinFamille::FamMatiere:
      return 1;
    case WinFamille::FamProfesseur:
      return 2;
    case WinFamille::FamGroupe:
      return 5;
    case WinFamille::FamClasse:
      return 3;
    case WinFamille::FamSalle:
      return 6;
    case WinFamille::FamCours:
      return 7;
    case WinFamille::FamEleve:
      return 4;
    default:
      return 0;
  }
}

std::uint8_t GenreRessourceDuGenreFamille(std::uint8_t genreFamille) {
  // Teachers fall into the default and give 0 like the kinds without a resource, so the result
  // alone cannot tell these cases apart.
  switch (genreFamille) {
    case WinFamille::FamGroupe:
      return 1;
    case WinFamille::FamClasse:
      return 2;
    case WinFamille::FamSalle:
      return 4;
    default:
      return 0;
  }
}

bool AllerALaFamilleDuGenreAffichage(std::uint32_t n, std::uint8_t genreListe) {
  return WinFamille::AllerALaFamilleDuGenre(n, GenreFamilleDuGenreAffichage(genreListe));
}

void FixerGenreFamilleCourant() {
  const std::uint8_t g = WinAffichage::GenreListeCourante();
  GenreFamilleCourant = g == 2   ? WinFamille::FamProfesseur
                        : g == 4 ? WinFamille::FamEleve
                                 : WinFamille::FamMatiere;
}

TFamillesAffichees& FamillesAffichees() { return familles; }

std::uint32_t FamilleAffichee(std::uint8_t groupe, std::uint8_t genreListe) {
  return groupe < familles.size() && genreListe < familles[0].size()
             ? familles[groupe][genreListe]
             : 0;
}

std::uint32_t FamilleAffichee() {
  return FamilleAffichee(WinAffichage::GroupeDeTravailCourant, WinAffichage::GenreListeCourante());
}

std::string NomFamilleAffichee() {
  const std::uint32_t f = FamilleAffichee();
  if (f == 0) return Traduction::Traduire("WinAffFamilleFamille");
  return WinFamille::Unite().Existe(f) ? std::string(WinFamille::NomFamille(f)) : std::string();
}

void InitialiserFamillesAffichees() {
  // With no family table open the function leaves before the clearing, so the entries keep their
  // earlier values.
  if (!WinFamille::Unite().Handle()) return;
  for (auto& ligne : familles) ligne.fill(0);
  TGardePosition gf(WinFamille::Unite());
  TGardePosition gs(WinSousFamille::Unite());
  for (std::uint8_t k = 0; k < 16; ++k) {
    // Just the first family of the kind is tried: if it has no sub-family the entry stays 0, even
    // when a later family has some. The two guards above put both tables back on their records
    // afterwards.
    if (!WinFamille::AllerALaFamilleDuGenre(1, GenreFamilleDuGenreAffichage(k))) continue;
    const std::uint32_t f = WinFamille::Unite().NumeroCourant();
    if (!WinSousFamille::AllerALaSousFamilleDeRang(1, f)) continue;
    for (auto& ligne : familles) ligne[k] = f;
  }
}

void OublierFamille(std::uint32_t famille, std::uint8_t genreFamille) {
  // 0 stands for "no family" in the table; letting it through would give a family to the entries
  // that show none.
  if (famille == 0) return;
  std::uint32_t premiere = 0;
  if (WinFamille::Unite().Handle()) {
    TGardePosition garde(WinFamille::Unite());
    if (WinFamille::AllerALaFamilleDuGenre(1, genreFamille))
      premiere = WinFamille::Unite().NumeroCourant();
  }
  // The whole table is swept, whatever the list kind. If family 7 goes and 3 is now the first of
  // its kind, entries holding 7 become 3; if the first one found is still 7 itself, they become 0.
  for (auto& ligne : familles)
    for (std::uint32_t& f : ligne)
      if (f == famille) f = premiere == famille ? 0 : premiere;
}

std::vector<std::string> NomsFamillesDuGenreCourant() {
  std::vector<std::string> noms;
  const std::uint8_t genre = GenreFamilleDuGenreAffichage(WinAffichage::GenreListeCourante());
  if (genre == WinFamille::FamAucun || !WinFamille::Unite().Handle()) return noms;
  WinFamille::ParcourirFamillesDuGenre(
      genre,
      [&noms] {
        noms.emplace_back(WinFamille::NomFamilleCourante());
        return false;
      },
      true);
  return noms;
}

void ChoisirFamilleAffichee(std::uint32_t n) {
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  if (groupe >= familles.size() || genreListe >= familles[0].size()) return;
  std::uint32_t f = 0;
  // An n of 0 and an n past the last family both leave f at 0, so the column then shows no family.
  // The inner block ends before the refresh, so the family table is back on its record by then.
  if (n > 0) {
    TGardePosition g(WinFamille::Unite());
    if (AllerALaFamilleDuGenreAffichage(n, genreListe)) f = WinFamille::Unite().NumeroCourant();
  }
  familles[groupe][genreListe] = f;
  // The subjects sorted by their family column follow the family shown.
  if (genreListe == 1 && WinTri::Etat().Reglages.Matieres[0] == 6)
    WinTri::DemanderTriMatieres(0, false, false);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

std::uint32_t SousFamilleDeLElement(std::uint32_t famille, std::uint32_t element) {
  if (famille == 0 || !WinRelationFamille::Unite().Handle()) return 0;
  const auto vue = WinRelationFamille::Unite().Vue();
  // The search may stop on the next link in key order when the pair has none, hence the comparison
  // of both fields before the sub-family is read.
  const auto k = vue.Depuis(WinRelationFamille::IndexFamilleElement,
                            [&](TRelationFamille& r) {
                              r.Famille = famille;
                              r.Element = element;
                            });
  return k.Valide() && k->Famille == famille && k->Element == element ? k->SousFamille : 0;
}

std::string NomSousFamilleDeLElement(std::uint32_t famille, std::uint32_t element) {
  const std::uint32_t s = SousFamilleDeLElement(famille, element);
  return s ? std::string(WinSousFamille::NomSousFamille(s)) : std::string();
}

// ---- The chooser's ticks

void TChoixFamilles::Calculer(std::uint8_t genreFamille,
                              const std::vector<std::uint32_t>& elements) {
  genre_ = genreFamille;
  elements_ = elements;
  familles_.clear();
  nombres_.clear();
  etats_.clear();
  rangs_ = 0;
  if (!WinFamille::Unite().Handle() || genreFamille == WinFamille::FamAucun) return;
  WinFamille::ParcourirFamillesDuGenre(
      genreFamille,
      [this] {
        familles_.push_back(WinFamille::Unite().NumeroCourant());
        return false;
      },
      true);
  for (std::uint32_t f : familles_)
    nombres_.push_back(WinSousFamille::NombreDeSousFamillesDeFamille(f));
  // The grid is as wide as the largest family: with families of 2 and 3 sub-families, both rows
  // get 3 cells and the third cell of the first row stays empty.
  rangs_ = nombres_.empty() ? 0 : *std::max_element(nombres_.begin(), nombres_.end());
  etats_.assign(familles_.size(), std::vector<TEtatSousFamille>(rangs_, TEtatSousFamille::Aucun));
  if (rangs_ == 0) return;
  TGardePosition gs(WinSousFamille::Unite());
  for (std::size_t c = 0; c < familles_.size(); ++c) {
    bool partielle = false;
    for (std::uint32_t e : elements_) {
      const std::uint32_t s = SousFamilleDeLElement(familles_[c], e);
      const std::uint32_t rang = s ? WinSousFamille::RangSousFamille(s) : 0;
      if (rang >= 1 && rang <= rangs_)
        etats_[c][rang - 1] = TEtatSousFamille::Tous;
      else if (elements_.size() > 1)
        partielle = true;
    }
    // Up to here a cell is ticked as soon as one element lies in it. Two elements both in rank 2
    // leave one full tick; one in rank 1 and one in rank 3 give two ticks, turned grey; one in
    // rank 2 and one in none give a single tick, grey too.
    const auto tous = std::count(etats_[c].begin(), etats_[c].end(), TEtatSousFamille::Tous);
    if (tous > 1 || (partielle && tous == 1))
      for (TEtatSousFamille& e : etats_[c])
        if (e == TEtatSousFamille::Tous) e = TEtatSousFamille::Certains;
  }
}

std::uint32_t TChoixFamilles::Famille(std::uint32_t colonne) const {
  return colonne < familles_.size() ? familles_[colonne] : 0;
}

std::uint32_t TChoixFamilles::NombreSousFamilles(std::uint32_t colonne) const {
  return colonne < nombres_.size() ? nombres_[colonne] : 0;
}

TEtatSousFamille TChoixFamilles::Etat(std::uint32_t colonne, std::uint32_t rang) const {
  if (colonne >= etats_.size() || rang < 1 || rang > rangs_) return TEtatSousFamille::Aucun;
  return etats_[colonne][rang - 1];
}

void TChoixFamilles::Cliquer(std::uint32_t colonne, std::uint32_t rang) {
  if (colonne >= etats_.size() || rang < 1 || rang > rangs_) return;
  std::vector<TEtatSousFamille>& ligne = etats_[colonne];
  // Clearing touches this one cell: with grey ticks at ranks 1 and 3, a click on 1 leaves 3 grey.
  if (ligne[rang - 1] != TEtatSousFamille::Aucun) {
    ligne[rang - 1] = TEtatSousFamille::Aucun;
  } else if (rang <= nombres_[colonne]) {
    // The row is emptied first because an element goes into one sub-family of the family. Cells
    // beyond the family's own number of sub-families never get here.
    std::fill(ligne.begin(), ligne.end(), TEtatSousFamille::Aucun);
    ligne[rang - 1] = TEtatSousFamille::Tous;
  }
}

void TChoixFamilles::Appliquer() const {
  if (!WinRelationFamille::Unite().Handle()) return;
  TGardePosition gr(WinRelationFamille::Unite());
  TGardePosition gs(WinSousFamille::Unite());
  for (std::size_t c = 0; c < familles_.size(); ++c) {
    const std::uint32_t f = familles_[c];
    const std::vector<TEtatSousFamille>& ligne = etats_[c];
    // Removal: an element whose sub-family is no longer ticked leaves the family.
    for (std::uint32_t e : elements_) {
      const std::uint32_t s = SousFamilleDeLElement(f, e);
      if (s == 0) continue;
      const std::uint32_t rang = WinSousFamille::RangSousFamille(s);
      // Each element is judged by the cell of its own present sub-family, so clearing rank 1 takes
      // out the elements of rank 1 and leaves those of a grey rank 3. The link must be made
      // current before the deletion, which acts on the current record.
      if (rang >= 1 && rang <= rangs_ && ligne[rang - 1] == TEtatSousFamille::Aucun &&
          WinRelationFamille::AllerALaRelationFamille(f, e))
        WinRelationFamille::SupprimerRelationFamilleCourante(false);
    }
    // Assignment: every element into the ticked sub-family.
    for (std::uint32_t r = 1; r <= rangs_; ++r) {
      // A grey cell is passed over: writing it would move all the elements into one of the
      // sub-families they are spread over.
      if (ligne[r - 1] != TEtatSousFamille::Tous) continue;
      if (!WinSousFamille::AllerALaSousFamilleDeRang(r, f)) continue;
      const std::uint32_t s = WinSousFamille::Unite().NumeroCourant();
      for (std::uint32_t e : elements_) WinRelationFamille::CreerRelationFamille(s, e);
    }
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  for (auto& ligne : familles) ligne.fill(0);
  GenreFamilleCourant = 0;
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresLectureTables, 2, NomEtape, [](std::int32_t, bool) {
    InitialiserFamillesAffichees();
    return true;
  });
}

void Finaliser() { WinBase::RetirerEtape(WinBase::TMomentBase::ApresLectureTables, NomEtape); }

}  // namespace zem::WinAffFamille
