/*
 * Lays out the services of planned classes as print lines and works out the columns to draw them
 * in. ConstruireLignes hands the classes one by one to a TConstructionClasses, which loads the
 * class's own service rows and adds title, column titles, services and spacing. While doing so it
 * records the longest subject and discipline in TLongueurs; Largeurs needs those lengths, so the
 * lines are built before the widths. Texte then reads a line's cell by column.
 */
#include "forecast/impressions/WinImpStructureClassesPRVServices.h"

#include <algorithm>
#include <cmath>

#include "forecast/ui/WinAffServiceClassePrev.h"
#include "framework/Traduction.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"

namespace zem::WinImpStructureClassesPRVServices {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
using TS = TInfosAffichageServiceClassePrev;

const Traduction::TTexte TextesImpStructureClassesPRVServices[] = {
    {"WinImpConstSuite", "suite"},
    {"FicImpStructureClassesPRVServicesAuncunService", "Aucun service pour cette classe"},
};

// Holds references to the caller's options, colours, lines and lengths, so it must not outlive the
// ConstruireLignes call that creates it. Titre keeps the current class's title for the pages it
// goes on to.
struct TConstructionClasses {
  const TOptions& Options;
  const TJeuxCouleurs& Jeu;
  TLignesServicesClasses& Lignes;
  TLongueurs& Longueurs;
  TLigneServiceClasse Titre;

  // Used as a divisor; it cannot be 0 because ConstruireLignes refuses pages of fewer than
  // LignesMinimum lines.
  std::uint32_t L() const { return static_cast<std::uint32_t>(Lignes.LignesParPage()); }

  // Fills the titles of the optional columns as well: the options act later, in Largeurs, which
  // leaves those columns out.
  void Entete() {
    TLigneServiceClasse h;
    h.Genre = 1;
    h.Matiere = Coupe(Traduire("WinAffServiceClassePrevTitreColMatiere"), 30);
    h.Modalite = Coupe(Traduire("WinAffServiceClassePrevTitreColModaliteDElection"), 2);
    h.Discipline = Coupe(Traduire("WinAffServiceClassePrevTitreColDiscipline"), 30);
    h.Effectif = Coupe(Traduire("WinAffServiceClassePrevTitreColEffectif"), 15);
    h.DureeClasse = Coupe(Traduire("WinAffServiceClassePrevTitreColDureeClasse"), 15);
    h.DureeReduite = Coupe(Traduire("WinAffServiceClassePrevTitreColDureeReduite"), 15);
    h.DureeDedoublee = Coupe(Traduire("WinAffServiceClassePrevTitreColDureeDedoublee"), 15);
    h.Ponderation = Coupe(Traduire("WinAffServiceClassePrevTitreColPonderation"), 15);
    h.EffectifReduit = Coupe(Traduire("WinAffServiceClassePrevTitreColEffectifReduit"), 15);
    h.DureeEleve = Coupe(Traduire("WinAffServiceClassePrevTitreColDureeEleve"), 15);
    Lignes.Ajouter(std::move(h));
  }

  void AjouterService(const TLigneServiceClassePrev& r) {
    const bool actif = TS::Active(r);
    if (!actif && !Options.AvecServicesDesactives) return;
    // Tested just before a service is added and after the hidden ones are dropped, so a continued
    // page has a service to show. With 40 lines a page and 40 present, title, blank and column
    // titles take 41 to 43 and the service 44.
    if (Lignes.Nombre() > 1 && Lignes.Nombre() % L() == 0) {
      // The mark goes on a copy; written into Titre it would pile up on a class's third page.
      TLigneServiceClasse t = Titre;
      t.Niveau = Coupe(Titre.Niveau + "  (" + Traduire("WinImpConstSuite") + ")", 15);
      Lignes.Ajouter(std::move(t));
      Lignes.Ajouter();
      Entete();
    }
    TLigneServiceClasse l;
    l.Genre = 2;
    l.Actif = actif;
    l.SousService = !r.EstPere();
    l.AvecSousServices = r.EstPere() && r.AvecFils;
    l.Matiere = Coupe(TS::Texte(r, TS::TriMatiere), 30);
    // A son's subject stays white even when the son is deactivated; the shading of its other cells
    // shows that state.
    l.FondMatiere = l.SousService ? Blanc : Jeu.Couleurs[actif ? 2 : 1];
    l.FondValeurs = actif ? Blanc : Jeu.Couleurs[1];
    // A father with sons shows its subject alone, the figures being on the sons' lines.
    if (!l.AvecSousServices) {
      l.Modalite = Coupe(TS::Texte(r, TS::TriModaliteDElection), 2);
      l.Discipline = Coupe(TS::Texte(r, TS::TriDiscipline), 30);
      l.EffectifDepasse = TS::EffectifExcessif(r);
      l.Effectif = Coupe(TS::Texte(r, TS::TriEffectif), 15);
      l.DureeClasse = Coupe(TS::Texte(r, TS::TriDureeClasse), 15);
      l.DureeReduite = Coupe(TS::Texte(r, TS::TriDureeReduite), 15);
      l.DureeDedoublee = Coupe(TS::Texte(r, TS::TriDureeDedoublee), 15);
      l.Ponderation = Coupe(TS::Texte(r, TS::TriPonderation), 15);
      l.EffectifReduit = Coupe(TS::Texte(r, TS::TriEffectifReduit), 15);
      l.DureeEleve = Coupe(TS::Texte(r, TS::TriDureeEleve), 15);
    }
    // Sons do not count towards the column widths. The lengths are taken after the cut to 30.
    if (!l.SousService) {
      Longueurs.Matiere = std::max(Longueurs.Matiere, l.Matiere.size());
      Longueurs.Discipline = std::max(Longueurs.Discipline, l.Discipline.size());
    }
    Lignes.Ajouter(std::move(l));
  }

  void AjouterClasse(std::uint32_t classe, bool derniere) {
    Titre = {};
    Titre.Genre = 0;
    Titre.NomClasse = Coupe(WinClassePrev::NomClassePrev(classe), 16);
    Titre.MEFs = Coupe(WinClassePrev::TexteMEFClassePrev(classe), 30);
    Titre.EffectifClasse = Coupe(WinClassePrev::TexteEffectifClassePrev(classe), 15);
    Titre.Niveau = Coupe(WinClassePrev::TexteNiveauClassePrev(classe), 15);
    // Added as a copy, not moved, because AjouterService reads Titre again at a page break.
    Lignes.Ajouter(Titre);
    Lignes.Ajouter();
    // The services of that class alone, in the display's first order.
    TS services;
    services.ChargerClasse(classe);
    if (services.NombreLignes() > 0) {
      Entete();
      // Rows are numbered from 1. A row whose service no longer exists in the table is skipped.
      for (std::size_t r = 1; r <= services.NombreLignes(); ++r)
        if (const TLigneServiceClassePrev* x = services.Ligne(r); x && WinServiceClassePrev::Unite().Existe(x->Service))
          AjouterService(*x);
    } else {
      TLigneServiceClasse aucun;
      aucun.Genre = 3;
      Lignes.Ajouter(std::move(aucun));
    }
    const std::uint32_t reste = LignesImpression::LignesACompleter(Lignes.Nombre(), Lignes.LignesParPage());
    if (Options.UneClasseParPage) {
      Lignes.CompleterPage();
    } else if (!derniere && reste > 0) {
      // A class's title, blank, column titles and first service need four lines. With five left,
      // the blank line leaves just those four; with four or fewer, the next class goes to a new
      // page.
      if (reste <= 4)
        Lignes.CompleterPage();
      else
        Lignes.Ajouter();
    }
  }
};

}  // namespace

TOptions TOptions::DepuisOctets(const std::vector<std::uint8_t>& o) {
  // A byte counts as set when it equals 1, and a record that is too short is completed from
  // Defauts: {1, 0} gives one class per page, no deactivated services, and both optional columns.
  const auto lu = [&o](std::size_t i) { return (i < o.size() ? o[i] : Defauts[i]) == 1; };
  TOptions t;
  t.UneClasseParPage = lu(0);
  t.AvecServicesDesactives = lu(1);
  t.AvecPonderation = lu(2);
  t.AvecModalite = lu(3);
  return t;
}

std::vector<std::uint8_t> TOptions::Octets() const {
  const auto b = [](bool v) { return static_cast<std::uint8_t>(v ? 1 : 0); };
  return {b(UneClasseParPage), b(AvecServicesDesactives), b(AvecPonderation), b(AvecModalite)};
}

bool ConstruireLignes(const std::vector<std::uint32_t>& classes, const TOptions& options, const TJeuxCouleurs& jeu,
                      TLignesServicesClasses& lignes, TLongueurs& longueurs) {
  // Returns before the lengths are reset, so a refusal leaves the caller's data as it was.
  if (lignes.LignesParPage() < static_cast<int>(LignesMinimum)) return false;
  longueurs = {};
  TConstructionClasses c{options, jeu, lignes, longueurs, {}};
  for (std::size_t i = 0; i < classes.size(); ++i) c.AjouterClasse(classes[i], i + 1 == classes.size());
  return true;
}

std::vector<TLargeurColonne> Largeurs(double W, double chiffre, double lettre, const TOptions& o,
                                      bool noirEtBlanc, const TLongueurs& longueurs) {
  // A measure below 1 is raised to 1, so the fixed columns keep some width.
  const double w = std::max(chiffre, 1.0), V = std::max(lettre, 1.0);
  const int pond = o.AvecPonderation ? 1 : 0, mode = o.AvecModalite ? 1 : 0;
  // Counts the columns of width H: three durations, the reduced head count and the pupil's
  // duration, plus the weighting when printed.
  const int k = 5 + pond;
  double H = std::floor(6 * w), P = std::floor(5 * w), M = std::floor(2.5 * V);
  double S = std::floor(0.7 * V * static_cast<double>(longueurs.Matiere));
  double D = std::floor(0.7 * V * static_cast<double>(longueurs.Discipline));
  double A = noirEtBlanc ? std::floor(7 * 0.7 * V) : std::floor(1.7 * V);
  const double G = k * H + P + mode * M + A + S + D;
  if (W >= G) {
    // Six is the largest value of k, so the widened columns cannot exceed W.
    if (W - G > 0) H += std::trunc((W - G) / 6);
  } else {
    // For W = 1100, w = 20 and both optional columns, H = min(120, 100) = 100 and P, M and, in
    // colour, A are 66. R = 1100 - 600 - 198 = 302, shared as 151 each between discipline and
    // subject.
    H = std::min(std::floor(6 * w), std::floor(W / (9 + pond + mode)));
    P = M = std::trunc(H / 1.5);
    A = noirEtBlanc ? H : P;
    // A page too narrow even for the figures leaves the texts no room
    // rather than a negative width.
    const double R = std::max(0.0, W - k * H - P - mode * M - A);
    D = std::trunc(R / 2);
    S = std::trunc(R - D);
  }
  using C = TColonne;
  std::vector<TLargeurColonne> v = {{C::Actif, A}, {C::Matiere, S}};
  // An option that is off removes the column from the list rather than giving it width 0.
  if (mode) v.push_back({C::Modalite, M});
  v.push_back({C::Discipline, D});
  v.push_back({C::Effectif, P});
  for (const C c : {C::DureeClasse, C::DureeReduite, C::DureeDedoublee}) v.push_back({c, H});
  if (pond) v.push_back({C::Ponderation, H});
  v.push_back({C::EffectifReduit, H});
  v.push_back({C::DureeEleve, H});
  return v;
}

// The reference points into the line, so it is valid only as long as the line is; the default case
// needs a static string for the same reason.
const std::string& Texte(const TLigneServiceClasse& l, TColonne c) {
  switch (c) {
    case TColonne::Matiere: return l.Matiere;
    case TColonne::Modalite: return l.Modalite;
    case TColonne::Discipline: return l.Discipline;
    case TColonne::Effectif: return l.Effectif;
    case TColonne::DureeClasse: return l.DureeClasse;
    case TColonne::DureeReduite: return l.DureeReduite;
    case TColonne::DureeDedoublee: return l.DureeDedoublee;
    case TColonne::Ponderation: return l.Ponderation;
    case TColonne::EffectifReduit: return l.EffectifReduit;
    case TColonne::DureeEleve: return l.DureeEleve;
    default: {
      static const std::string aucun;  // the active column has no text
      return aucun;
    }
  }
}

// On a repeated title l.Niveau already holds the continuation mark, which therefore comes last in
// the text.
std::string TitreClasse(const TLigneServiceClasse& l) {
  std::string t = l.NomClasse;
  t += " - ";
  t += Traduire("WinAffClassePrevColMef");
  t += " : ";
  t += l.MEFs;
  t += " - ";
  t += Traduire("WinAffClassePrevColEff");
  t += " : ";
  t += l.EffectifClasse;
  t += " - ";
  t += Traduire("WinAffClassePrevColNiv");
  t += " : ";
  t += l.Niveau;
  return t;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpStructureClassesPRVServices); }

}  // namespace zem::WinImpStructureClassesPRVServices
