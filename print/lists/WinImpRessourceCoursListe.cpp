#include "print/lists/WinImpRessourceCoursListe.h"

#include <algorithm>
#include <set>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "print/framework/WinPrUtl.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/lists/WinAffMatiere.h"

namespace zem::WinImpRessourceCoursListe {

namespace {

namespace AM = WinAffMatiere;
using LignesImpression::Coupe;

constexpr std::uint8_t GenreListeCours = 7;

bool Imprimee(const char* nom) {
  const TColonneListe* c = WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, GenreImpression, nom);
  const std::uint8_t bits = WinImpListeColonneImpression::BitOffert | WinImpListeColonneImpression::BitImprime;
  return c && (c->Options & bits) == bits;
}

// A teaching course of the period shown; a child only when the list shows them.
bool Enseignement(const TCours& c) { return c.StatutCours == 0 && c.DansDomaine; }

std::vector<std::uint32_t> ParIndex(std::uint32_t index, const std::function<bool(const TCours&)>& garder) {
  std::vector<std::uint32_t> v;
  WinCours::Unite().Parcourir(index, [&] {
    if (garder(*WinCours::Unite().Tampon())) v.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  return v;
}

void RemplirPeriodes(const TCours& c, TLigneImpCours& l) {
  if (!WinCalendrier::Unite().Handle() || WinCalendrier::Unite().Vue().Si(c.Calendrier) == nullptr) return;
  l.Calendrier = c.Calendrier;
  RemplirCasesPeriodes(c.Calendrier, c.DomainePotentiel, l.Periodes);
}

void RemplirCours(std::uint32_t cours, std::int32_t lignes, TLigneImpCours& l) {
  const TCours& c = *WinCours::Unite().Tampon();
  const TypeDomaineHebdomadaire& semaines = WinDomaine::SemainesSelectionnees;
  l.Genre = LigneCours;
  l.Cours = cours;
  l.CouleurEtat = WinAffCoursCellules::CouleurEtat(c.Etat);
  l.EstFils = c.Parente == 2;
  l.NonPlace = c.Place == WinCours::PlaceNonPlace();
  l.Duree = Coupe(AM::TexteDureeCours(), 10);
  l.Jour = Coupe(l.NonPlace ? Traduction::Traduire("FicCoursNonPlace") : AM::TexteJourCours(), 30);
  l.Heure = l.NonPlace ? std::string() : Coupe(AM::TexteHeureCours(), 30);
  RemplirPeriodes(c, l);
  if (const TCalendrier* k = WinCalendrier::Unite().Handle() ? WinCalendrier::Unite().Vue().Si(c.Calendrier) : nullptr)
    l.TexteCalendrier = Coupe(k->Libelle.str(), 50);
  l.Fractionnable = c.Fractionnable;
  bool accord = false;
  l.Frequence = Coupe(WinCours::TexteSemaineCoursCourant(accord), 10);
  l.FrequenceImposee = accord;
  l.NbPlacesPossibles = Coupe(AM::TexteNbPlacesPossiblesCours(), 10);
  l.Repartition = Coupe(AM::TexteRepartitionCours(), 10);
  l.Professeurs = Coupe(AM::TexteProfesseursCours(", ", semaines), 250);
  l.Matiere = Coupe(AM::TexteMatiereCours(), 250);
  std::uint8_t genres = 0;
  l.Classes = Coupe(AM::TexteClassesCours(genres, ", ", semaines), 250);
  l.AvecGroupe = (genres & (1u << 1)) != 0;
  l.AvecPartie = (genres & (1u << 3)) != 0;
  l.Effectif = Coupe(AM::TexteEffectifCours(semaines), 10);
  l.GroupeAGenerer = Coupe(AM::TexteGroupeAGenererCours(semaines), 100);
  l.Salles = Coupe(WinAffCoursCellules::TexteSallesCours(semaines), 100);
  l.Site = Coupe(AM::TexteSiteCours(semaines), 100);
  l.AvecInterClasse = c.AvecInterClasse;
  l.Discipline = Coupe(AM::TexteDisciplineCours(" "), 250);
  l.Alternance = Coupe(AM::TexteAlternanceCours(1, true, semaines), 10);
  l.Modalite = Coupe(AM::TexteModaliteCours(), 10);
  l.CoEnseignement = WinCours::EstCoEnseignementCoursCourant();
  l.Ponderation = Coupe(AM::TextePonderationCours(), 10);
  l.Libelle = Coupe(AM::TexteLibelleCours(), 100);
  l.DateDerniereModif = Coupe(AM::TexteDateModificationCours(), 50);
  l.StatutExport = c.StatutExportTamrel;
  l.AnomalieExport = c.StatutExportTamrel != 2 && (WinCours::AnomaliesCoursCourant() & 0x16D) != 0;
  l.LignesSupplementaires = lignes - 1;
}

// The lines a course takes: one per teacher, class entry or room of the
// columns printed, one at least.
std::int32_t LignesDuCours(const TColonnesImprimees& colonnes) {
  const TypeDomaineHebdomadaire& semaines = WinDomaine::SemainesSelectionnees;
  std::int64_t e = 1;
  if (colonnes.Professeurs)
    e = std::max<std::int64_t>(e, WinRelationCoursRessource::NombreRessourcesDeGenreCoursCourant(0, semaines));
  if (colonnes.Classes) {
    std::uint8_t genres = 0;
    e = std::max<std::int64_t>(e, AM::NombreClassesCours(genres, semaines));
  }
  if (colonnes.Salles)
    e = std::max<std::int64_t>(e, WinRelationCoursRessource::NombreRessourcesDeGenreCoursCourant(4, semaines));
  return static_cast<std::int32_t>(e);
}

void AjouterBlanc(TLignesImpCours& lignes) {
  TLigneImpCours& l = lignes.Ajouter();
  l.Compteur = lignes.Nombre();
}

void AjouterLegende(TLignesImpCours& lignes, std::int32_t n) {
  AjouterBlanc(lignes);
  for (std::int32_t k = 1; k <= n; ++k) {
    TLigneImpCours& l = lignes.Ajouter();
    l.Compteur = lignes.Nombre();
    l.Genre = k;
  }
}

void AjouterBlancs(TLignesImpCours& lignes, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) AjouterBlanc(lignes);
}

}  // namespace

std::size_t RemplirCasesPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                 std::array<TCasePeriode, NombreCasesPeriodes>& cases) {
  // A base holding more periods than slots (a merged one) fills the 51 and
  // no more.
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  std::size_t i = 0;
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::Unite().Parcourir(WinPeriode::IndexDomaineEtLibelle, [&] {
    const std::uint32_t n = WinPeriode::Unite().NumeroCourant();
    if (n == annee || !WinPeriode::PeriodeDansCalendrier(n, calendrier)) return false;
    if (i >= NombreCasesPeriodes) return true;
    const TPeriode& p = *WinPeriode::Unite().Tampon();
    TCasePeriode& k = cases[i++];
    if (!(p.DomainePeriode * semaines).Vide()) {
      k.Couleur = p.Couleur;
      k.Abreviation = p.Abreviation.str();
    }
    k.Cloturee = p.EstCloturee;
    return false;
  });
  return i;
}

TColonnesImprimees ColonnesImprimees() {
  TColonnesImprimees c;
  c.Professeurs = Imprimee("ColCoursProf");
  c.Classes = Imprimee("ColCoursClasse");
  c.Salles = Imprimee("ColCoursSalle");
  c.Periodes = Imprimee("ColCoursPeriodes");
  return c;
}

std::vector<TLigneLegende> LignesLegende() {
  std::vector<TLigneLegende> lignes;
  if (!WinCalendrier::Unite().Handle()) return lignes;
  std::vector<std::uint32_t> calendriers;
  const bool touteLAnnee = (WinDomaine::SemainesSelectionnees * TypeDomaineHebdomadaire::Intervalle(1, 52)) ==
                     TypeDomaineHebdomadaire::Intervalle(1, 52);
  WinCalendrier::Unite().Parcourir(0, [&] {
    const std::uint32_t k = WinCalendrier::Unite().NumeroCourant();
    if (touteLAnnee)
      calendriers.push_back(k);
    else if (WinPeriode::PeriodeDansCalendrier(WinDomaine::PeriodeSelectionnee, k))
      calendriers.assign(1, k);
    return false;
  });
  // The periods of each calendar but the whole year, which the slots leave
  // out too, whether the calendar is linked to it or not.
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  TGardePosition garde(WinPeriode::Unite());
  for (std::uint32_t k : calendriers) {
    WinPeriode::Unite().Parcourir(WinPeriode::IndexDomaineEtLibelle, [&] {
      const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
      if (p == annee || !WinPeriode::PeriodeDansCalendrier(p, k)) return false;
      if (lignes.empty() || lignes.back().Calendrier != k || lignes.back().Periodes.size() == 7)
        lignes.push_back({k, {}});
      lignes.back().Periodes.push_back(p);
      return false;
    });
  }
  return lignes;
}

std::int32_t NombreLignesLegende() { return static_cast<std::int32_t>(LignesLegende().size()); }

std::vector<std::uint32_t> Selectionnes() { return WinPrUtl::SelectionDeLaListe(GenreListeCours); }

std::vector<std::uint32_t> CoursDuChoix(std::uint8_t choix,
                                        const std::function<std::vector<std::uint32_t>()>& selection) {
  const bool fils = WinAffCours::CoursFilsAffiches;
  const auto montre = [fils](const TCours& c) { return Enseignement(c) && (fils || c.Parente != 2); };
  if (choix == 0) return ParIndex(WinCours::IndexTriSeul, montre);
  if (choix == 1)
    return ParIndex(WinCours::IndexTri, [&](const TCours& c) { return montre(c) && c.EstExtrait; });
  // A teaching parent brings its children when the list shows them; each
  // course once, in the list's order.
  std::set<std::uint32_t> choisis;
  for (std::uint32_t n : selection ? selection() : std::vector<std::uint32_t>{}) {
    const TCours* c = WinCours::Unite().Vue().Si(n);
    if (!c) continue;
    choisis.insert(n);
    if (fils && c->StatutCours == 0 && c->Parente == 1)
      WinCours::Unite().Parcourir(0, [&] {
        const TCours* f = WinCours::Unite().Tampon();
        if (f->Parente == 2 && f->CoursPere == n) choisis.insert(WinCours::Unite().NumeroCourant());
        return false;
      });
  }
  return ParIndex(WinCours::IndexTri, [&](const TCours&) {
    return choisis.count(WinCours::Unite().NumeroCourant()) != 0;
  });
}

std::uint32_t ConstruireLignes(std::uint8_t choix, int lignesParPage, const TColonnesImprimees& colonnes,
                               TLignesImpCours& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection) {
  // A page that holds no line is refused before anything is built.
  if (lignesParPage <= 0) return 0;
  const std::int64_t L = lignesParPage;
  const std::int32_t legende = colonnes.Periodes ? NombreLignesLegende() : 0;
  const std::vector<std::uint32_t> cours = CoursDuChoix(choix, selection);
  TGardePosition garde(WinCours::Unite());
  bool aucun = true;
  for (std::uint32_t n : cours) {
    if (!WinCours::Unite().AllerA(n) || !WinCours::Unite().Tampon()->DansDomaine) continue;
    aucun = false;
    const std::int32_t e = LignesDuCours(colonnes);
    // The legend before a course that would leave it no room on its page.
    if (colonnes.Periodes && L >= e + legende && static_cast<std::int64_t>(lignes.Nombre()) % L >= L - legende - e)
      AjouterLegende(lignes, legende);
    // The course kept on one page, unless it begins one.
    const std::int64_t m = static_cast<std::int64_t>(lignes.Nombre()) % L;
    if (m > 0 && m + e >= L) AjouterBlancs(lignes, L - m);
    WinCours::Unite().AllerA(n);
    TLigneImpCours& l = lignes.Ajouter();
    l.Compteur = lignes.Nombre();
    RemplirCours(n, e, l);
    AjouterBlancs(lignes, e - 1);
  }
  if (colonnes.Periodes && !aucun) AjouterLegende(lignes, legende);
  return lignes.Nombre();
}

}  // namespace zem::WinImpRessourceCoursListe
