#include "ui/groups/ListeGroupes.h"

#include <algorithm>
#include <limits>
#include <set>

#include "model/RangsIndex.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::ListeGroupes {

namespace {

constexpr std::uint8_t GenreClasse = 2;
constexpr std::int32_t Dernier = std::numeric_limits<std::int32_t>::max();

// The classes a group reaches by its components; false when it has none.
bool ClassesDuGroupe(std::uint32_t groupe, std::set<std::uint32_t>& classes) {
  bool composante = false;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [&](std::uint8_t genre, std::uint32_t n) {
        composante = true;
        classes.insert(genre == GenreClasse
                           ? n
                           : WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Classe));
        return false;
      });
  return composante;
}

}  // namespace

void TListe::Construire(std::uint8_t colonneTri, std::uint16_t options,
                        const TContexte& contexte) {
  contexte_ = contexte;
  options |= ClesAJour;
  if (options & DeLaSelection)
    options &= static_cast<std::uint16_t>(~(DeLExtraction | SaufDefaut | Extraits));
  else if (options & DeLExtraction)
    options &= static_cast<std::uint16_t>(~(SaufDefaut | Extraits));
  else if (options & SaufDefaut)
    options &= static_cast<std::uint16_t>(~Extraits);
  else
    options |= Extraits;
  if ((options & ComposantesSelonPreference) && contexte.PreferenceComposantes)
    options |= Composantes;
  if (contexte.Periode == 0 || contexte.Periode == WinPeriode::NumeroPeriodeAnneeComplete())
    options &= static_cast<std::uint16_t>(~InactifsHorsPeriode);
  options_ = options;
  colonne_ = colonneTri;
  lignes_.clear();
  identifiants_.clear();
  if (options & (DeLaSelection | DeLExtraction)) {
    for (const std::uint32_t i : contexte.Identifiants) {
      const std::uint32_t groupe = i & 0xFFFF;
      if (WinGroupe::ExisteGroupe(groupe)) AjouterGroupe(groupe, false);
      if (i > 0xFFFF) AjouterComposante(i >> 16);
    }
  } else {
    std::vector<std::uint32_t> groupes;
    WinGroupe::ParcourirGroupes(WinGroupe::IndexNom, [&] {
      groupes.push_back(WinGroupe::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t g : groupes) AjouterGroupe(g, false);
  }
  if (options & Composantes) {
    std::vector<std::uint32_t> liens;
    WinRelationGroupeComposante::ParcourirRelationsGroupeComposante(
        WinRelationGroupeComposante::IndexGroupe, [&] {
          liens.push_back(WinRelationGroupeComposante::Unite().NumeroCourant());
          return false;
        });
    for (const std::uint32_t l : liens) AjouterComposante(l);
  }
  Trier(colonneTri);
}

bool TListe::AjouterGroupe(std::uint32_t groupe, bool nouveau) {
  if (identifiants_.count(groupe) != 0) return false;
  TGroupe g{};
  if (!WinGroupe::Unite().CopierArticle(groupe, &g)) return false;
  if ((options_ & Extraits) && !g.EstExtrait) return false;
  if ((options_ & SaufDefaut) && groupe == WinGroupe::NumeroGroupeParDefaut()) return false;
  if (options_ & DeLEtablissement) {
    std::set<std::uint32_t> classes;
    if (!ClassesDuGroupe(groupe, classes)) return false;
    for (const std::uint32_t c : classes)
      if (WinClasse::Unite().Valeur(c, &TClasse::Etablissement) != contexte_.Etablissement)
        return false;
  }
  TLigne l;
  l.Identifiant = l.Groupe = groupe;
  l.Nouveau = nouveau;
  l.Calendrier = WinRelationGroupeComposante::CalendrierDeRessource(1, groupe);
  l.Actif = !(options_ & InactifsHorsPeriode) ||
            WinPeriode::PeriodeDansCalendrier(contexte_.Periode, l.Calendrier);
  lignes_.push_back(l);
  identifiants_.insert(l.Identifiant);
  return true;
}

void TListe::AjouterComposante(std::uint32_t lien) {
  TRelationGroupeComposante r{};
  if (!WinRelationGroupeComposante::Unite().CopierArticle(lien, &r)) return;
  if (identifiants_.count(r.Groupe) == 0 || identifiants_.count((lien << 16) | r.Groupe) != 0)
    return;
  const auto groupe = std::find_if(lignes_.begin(), lignes_.end(), [&](const TLigne& l) {
    return l.Genre == 0 && l.Groupe == r.Groupe;
  });
  TLigne l = *groupe;
  l.Lien = lien;
  l.Identifiant = (lien << 16) | r.Groupe;
  if (r.GenreComposante == GenreClasse) {
    l.Genre = 1;
    l.Classe = r.Composante;
    l.PartiesDeLaClasse = WinPartieDeClasse::NombreDePartiesDeLaClasse(r.Composante);
  } else {
    l.Genre = 2;
    l.Partie = r.Composante;
    l.Classe = WinPartieDeClasse::Unite().Valeur(r.Composante, &TPartieDeClasse::Classe);
  }
  l.Calendrier = WinClasse::Unite().Valeur(l.Classe, &TClasse::Calendrier);
  l.Actif = !(options_ & InactifsHorsPeriode) ||
            WinPeriode::PeriodeDansCalendrier(contexte_.Periode, l.Calendrier);
  lignes_.push_back(l);
  identifiants_.insert(l.Identifiant);
}

void TListe::Cles(TLigne& l) const {
  TGroupe g{};
  WinGroupe::Unite().CopierArticle(l.Groupe, &g);
  l.CleNumerique = 0;
  l.CleTexte.clear();
  if (l.Nouveau) return;
  if (colonne_ == ColonneNom) {
    l.CleTexte = g.Nom.str();
  } else if (colonne_ == ColonneEffectif) {
    l.CleNumerique = g.Effectif != 0 ? g.Effectif : Dernier;
  }
}

void TListe::Trier(std::uint8_t colonne) {
  colonne_ = colonne;
  if (!(options_ & ClesAJour)) return;
  const TRangsIndex groupes(WinGroupe::Unite(), WinGroupe::IndexNom);
  const TRangsIndex classes(WinClasse::Unite(), WinClasse::IndexNom);
  const TRangsIndex parties(WinPartieDeClasse::Unite(), WinPartieDeClasse::IndexPartitionNom);
  for (TLigne& l : lignes_) {
    Cles(l);
    l.RangGroupe = groupes.RangDepuisUn(l.Groupe);
    l.RangComposante = l.Genre == 0   ? 0
                       : l.Genre == 1 ? classes.RangDepuisUn(l.Classe)
                                      : parties.RangDepuisUn(l.Partie) * 65536u;
  }
  Ordonner();
}

void TListe::Ordonner() {
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Nouveau != b.Nouveau) return a.Nouveau;
    if (a.CleNumerique != b.CleNumerique) return a.CleNumerique < b.CleNumerique;
    if (a.CleTexte != b.CleTexte) return a.CleTexte < b.CleTexte;
    if (a.RangGroupe != b.RangGroupe) return a.RangGroupe < b.RangGroupe;
    return a.RangComposante < b.RangComposante;
  });
}

std::uint32_t TListe::RangDe(std::uint32_t identifiant) const {
  for (std::size_t r = 0; r < lignes_.size(); ++r)
    if (lignes_[r].Identifiant == identifiant) return static_cast<std::uint32_t>(r + 1);
  return 0;
}

std::uint32_t TListe::NombreDeGroupes() {
  const std::uint32_t n = WinGroupe::NombreDeGroupes();
  return n > 0 ? n - 1 : 0;
}

std::uint32_t TListe::GroupesAffiches() const {
  return static_cast<std::uint32_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Genre == 0; }));
}

void TListe::AjouterGroupeNouveau(std::uint32_t groupe) {
  if (AjouterGroupe(groupe, true)) Trier(colonne_);
}

void TListe::OublierNouvellesLignes() {
  bool nouveaux = false;
  for (TLigne& l : lignes_) {
    nouveaux |= l.Nouveau;
    l.Nouveau = false;
  }
  if (nouveaux) Trier(colonne_);
}

}  // namespace zem::ListeGroupes
