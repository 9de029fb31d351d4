#include "print/framework/WinPrUtlBlocs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlTitres.h"
#include "store/Comparai.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinPrUtl {

namespace {

// The places of a day of the base's grid.
std::int32_t PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}
std::int32_t PlacesParSemaine() { return PlacesParJour() * 7; }

template <class T>
void Detruire(T*& table) {
  if (!table) return;
  Xi::Detruire(table);
  table = nullptr;
}

// The blocks of the current group in the order of an index, numbers first:
// the passes below change records as they go.
std::vector<std::uint32_t> BlocsDansIndex(std::uint32_t index) {
  std::vector<std::uint32_t> r;
  const std::uint32_t n = Xi::NombreArticles(TableBlocsJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    r.push_back(Xi::NumeroAuRang(TableBlocsJour, rang, index));
  return r;
}
TBlocJour Bloc(std::uint32_t numero) {
  return *static_cast<const TBlocJour*>(Xi::Article(TableBlocsJour, numero));
}
void EcrireBloc(std::uint32_t numero, const TBlocJour& b) {
  Xi::AllerA(TableBlocsJour, numero);
  *TableBlocsJour = b;
  Xi::Modifier(TableBlocsJour);
}

}  // namespace

void CreerCoursDuJour() {
  LibererCoursDuJour();
  Xi::Creer(TableCoursDuJour, 0, static_cast<std::uint32_t>(sizeof(TCoursDuJour)), 1);
  if (!TableCoursDuJour) return;
  TCoursDuJour* e = TableCoursDuJour;
  Xi::DefinirIndex(TableCoursDuJour, 1, 2, true);
  Xi::DefinirSegment(TableCoursDuJour, 1, 1, &e->Debut, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableCoursDuJour, 1, 2, &e->Cours, 4, Comparai::ComparaisonCardinaux);
}
void LibererCoursDuJour() { Detruire(TableCoursDuJour); }

void CreerGroupesCours() {
  LibererGroupesCours();
  Xi::Creer(TableGroupesCours, 0, static_cast<std::uint32_t>(sizeof(TGroupeCours)), 1);
  if (!TableGroupesCours) return;
  TGroupeCours* e = TableGroupesCours;
  Xi::DefinirIndex(TableGroupesCours, 1, 2, false);
  Xi::DefinirSegment(TableGroupesCours, 1, 1, &e->Debut, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableGroupesCours, 1, 2, &e->Longueur, 4, Comparai::ComparaisonEntiers);
}
void LibererGroupesCours() {
  if (!TableGroupesCours) return;
  const std::uint32_t n = Xi::NombreArticles(TableGroupesCours);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    Xi::AllerAuRang(TableGroupesCours, 1, rang);
    Traces::LibererListe(TableGroupesCours->Cours);
  }
  Detruire(TableGroupesCours);
}

void CreerBlocsJour() {
  LibererBlocsJour();
  Xi::Creer(TableBlocsJour, 0, static_cast<std::uint32_t>(sizeof(TBlocJour)), 2);
  if (!TableBlocsJour) return;
  TBlocJour* e = TableBlocsJour;
  Xi::DefinirIndex(TableBlocsJour, 1, 4, false);
  Xi::DefinirSegment(TableBlocsJour, 1, 1, &e->Alternance, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableBlocsJour, 1, 2, &e->Partie, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 1, 3, &e->Debut, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 1, 4, &e->Longueur, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(TableBlocsJour, 2, 4, false);
  Xi::DefinirSegment(TableBlocsJour, 2, 1, &e->Alternance, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableBlocsJour, 2, 2, &e->ResteFin, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 2, 3, &e->Colonne, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 2, 4, &e->ResteLongueur, 4, Comparai::ComparaisonCardinaux);
}
void LibererBlocsJour() { Detruire(TableBlocsJour); }

bool AjouterPartieDuCours(std::uint32_t Cours, std::int32_t Place, std::int32_t Duree,
                          std::int32_t Jour) {
  if (!TableCoursDuJour || Place < 0) return false;
  const std::int32_t P = PlacesParJour();
  const std::int32_t jour = Place / P, h = Place % P;
  if (jour < PremierJour - 1 || jour > DernierJour - 1 || jour != Jour) return false;
  if (!(PremierePlace < h + Duree && h < FinPlaces)) return false;
  const std::int32_t debut = std::max(h, PremierePlace), fin = std::min(h + Duree, FinPlaces);
  *TableCoursDuJour = TCoursDuJour{jour * P + debut, fin - debut, Cours};
  return Xi::Inserer(TableCoursDuJour);
}

void AjouterAuGroupe(std::int32_t Debut, std::int32_t Longueur, std::uint32_t Cours) {
  if (!TableGroupesCours) return;
  const std::int32_t fin = Debut + Longueur;
  const std::uint32_t n = Xi::NombreArticles(TableGroupesCours);
  bool dejaLa = false;
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(TableGroupesCours, 0, rang)) continue;
    TGroupeCours& g = *TableGroupesCours;
    if (!(g.Debut < fin && Debut < g.Debut + g.Longueur)) continue;
    std::uint32_t position = 0;
    if (Traces::ChercherTrie(Cours, g.Cours, position)) {
      dejaLa = true;  // it may overlap a later group too
      continue;
    }
    Traces::InsererTrie(Cours, g.Cours);
    const std::int32_t debut = std::min(g.Debut, Debut);
    g.Longueur = std::max(g.Debut + g.Longueur, fin) - debut;
    g.Debut = debut;
    Xi::Modifier(TableGroupesCours);
    return;
  }
  if (dejaLa || fin > PlacesParSemaine()) return;
  TGroupeCours g{Debut, Longueur, true, {}};
  Traces::InitialiserListe(g.Cours);
  Traces::InsererTrie(Cours, g.Cours);
  *TableGroupesCours = g;
  if (!Xi::Inserer(TableGroupesCours)) Traces::LibererListe(g.Cours);
}

void RegrouperCoursDuJour() {
  if (!TableCoursDuJour) return;
  if (!TableGroupesCours) CreerGroupesCours();
  const std::uint32_t n = Xi::NombreArticles(TableCoursDuJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(TableCoursDuJour, 1, rang)) continue;
    const TCoursDuJour c = *TableCoursDuJour;
    AjouterAuGroupe(c.Debut, c.Longueur, c.Cours);
  }
  const std::uint32_t groupes = Xi::NombreArticles(TableGroupesCours);
  std::vector<std::int32_t> debuts;
  for (std::uint32_t rang = 1; rang <= groupes; ++rang)
    if (Xi::AllerAuRang(TableGroupesCours, 0, rang)) debuts.push_back(TableGroupesCours->Debut);
  const bool coupure = JourneeAvecCoupure();
  for (std::uint32_t rang = 1; rang <= groupes; ++rang) {
    if (!Xi::AllerAuRang(TableGroupesCours, 0, rang)) continue;
    const std::int32_t fin = TableGroupesCours->Debut + TableGroupesCours->Longueur;
    if (fin % PlacesParJour() == 0 || std::find(debuts.begin(), debuts.end(), fin) != debuts.end()) {
      TableGroupesCours->FinMarquee = coupure;
      Xi::Modifier(TableGroupesCours);
    }
  }
}

bool CollecterCoursDuJour(std::int32_t Jour) {
  CreerCoursDuJour();
  CreerGroupesCours();
  void* table = GenreImprime <= GenreSalle
                    ? WinRessource::TableRessource(static_cast<TGenreRessource>(GenreImprime))
                    : nullptr;
  if (table && RessourceImprimee > 0) {
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        GenreImprime, static_cast<std::uint32_t>(RessourceImprimee), WinCours::Enseignement,
        [&](void*) {
          const std::uint32_t cours = WinCours::Unite().NumeroCourant();
          TCours c{};
          if (!WinCours::Unite().CopierArticle(cours, &c) || !WinCours::EstPlace(c.Etat) ||
              c.Parente == WinCours::CoursPereDeFils)
            return false;
          std::int32_t place = c.Place;
          if (c.Parente == WinCours::CoursFils)
            place += WinCours::Unite().Valeur(c.CoursPere, &TCours::Place);
          AjouterPartieDuCours(cours, place, c.Duree, Jour);
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
  }
  if (Xi::NombreArticles(TableCoursDuJour) == 0) {
    LibererCoursDuJour();
    return false;
  }
  RegrouperCoursDuJour();
  return true;
}

void ConstruireBlocsDuGroupe() {
  if (!TableGroupesCours || !TableCoursDuJour) return;
  if (!TableBlocsJour) CreerBlocsJour();
  const TGroupeCours g = *TableGroupesCours;
  const std::int32_t P = PlacesParJour();
  const std::int32_t finGroupe = g.Debut + g.Longueur;
  const std::uint32_t nombre = g.Cours.Nombre;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const std::uint32_t cours = g.Cours.Valeur(i + 1);
    // The course's part on the page, which lies within its group.
    TCoursDuJour partie{};
    bool trouve = false;
    const std::uint32_t n = Xi::NombreArticles(TableCoursDuJour);
    for (std::uint32_t rang = 1; rang <= n && !trouve; ++rang) {
      const auto* c = static_cast<const TCoursDuJour*>(
          Xi::Article(TableCoursDuJour, Xi::NumeroAuRang(TableCoursDuJour, rang, 1)));
      if (c->Cours == cours && c->Debut < finGroupe && g.Debut < c->Debut + c->Longueur) {
        partie = *c;
        trouve = true;
      }
    }
    if (!trouve) continue;
    const std::int32_t debut = std::max(partie.Debut, g.Debut);
    const std::int32_t fin = std::min(partie.Debut + partie.Longueur, finGroupe);
    TBlocJour b{};
    b.Cours = cours;
    b.Debut = debut;
    b.Longueur = fin - debut;
    b.ResteLongueur = static_cast<std::uint32_t>(g.Longueur - b.Longueur);
    b.ResteFin = static_cast<std::uint32_t>(finGroupe - fin);
    TCours c{};
    b.Alternance = AlternanceAImprimer(WinCours::Unite().CopierArticle(cours, &c) ? c.Periode : 2);
    b.Colonnes = nombre;
    b.Colonne = i;
    b.Largeur = 1;
    b.FinMarquee = fin == finGroupe ? g.FinMarquee : fin % P != 0;
    b.DebutMarque = debut % P != 0;
    b.Genre = 1;
    b.Couleur = 0xFFFFFF;
    *TableBlocsJour = b;
    Xi::Inserer(TableBlocsJour);
  }
  AttribuerColonnes();
  MarquerHoraires();
}

void AttribuerColonnes() {
  if (!TableBlocsJour || Xi::NombreArticles(TableBlocsJour) == 0) return;
  const std::int32_t P = PlacesParJour();
  std::array<std::array<bool, DemiPlacesMax>, ColonnesMax> grille{};
  // Whether lane k (from 1) is free over a block's half-places; a block past
  // the grid's half-places has no free lane.
  const auto libre = [&](std::int32_t k, std::int32_t c, std::int32_t n) {
    if (2 * c + 2 * n >= DemiPlacesMax) return false;
    for (std::int32_t m = 2 * c + 1; m <= 2 * c + 2 * n - 1; ++m)
      if (grille[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)]) return false;
    return true;
  };
  std::vector<std::uint32_t> ordre = BlocsDansIndex(1);
  std::stable_partition(ordre.begin(), ordre.end(),
                        [](std::uint32_t n) { return Bloc(n).Alternance != 1; });
  std::uint32_t colonnes = 0;
  for (std::uint32_t numero : ordre) {
    TBlocJour b = Bloc(numero);
    const std::int32_t c = b.Debut % P, n = std::max(b.Longueur, 0);
    b.Colonne = 0;
    for (std::int32_t k = 1; k <= ColonnesMax && b.Colonne == 0; ++k) {
      if (!libre(k, c, n)) continue;
      b.Colonne = static_cast<std::uint32_t>(k);
      if (n > 0)
        for (std::int32_t m = 2 * c; m <= 2 * c + 2 * n; ++m)
          grille[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)] = true;
    }
    colonnes = std::max(colonnes, b.Colonne);
    EcrireBloc(numero, b);
  }
  for (std::uint32_t numero : ordre) {
    TBlocJour b = Bloc(numero);
    b.Colonnes = std::max(colonnes, 1u);
    b.Largeur = 1;
    if (b.Colonne != 0) {
      const std::int32_t c = b.Debut % P, n = std::max(b.Longueur, 0);
      for (auto k = static_cast<std::int32_t>(b.Colonne) + 1;
           k <= static_cast<std::int32_t>(colonnes) && libre(k, c, n); ++k)
        ++b.Largeur;
    }
    EcrireBloc(numero, b);
  }
}

void MarquerHoraires() {
  if (!TableBlocsJour) return;
  const bool coupure = JourneeAvecCoupure();
  const std::vector<std::uint32_t> ordre1 = BlocsDansIndex(1), ordre2 = BlocsDansIndex(2);
  for (std::size_t i = 1; i < ordre1.size(); ++i) {
    TBlocJour b = Bloc(ordre1[i]);
    if (b.Debut != Bloc(ordre1[i - 1]).Debut) continue;
    b.DebutMarque = coupure;
    EcrireBloc(ordre1[i], b);
  }
  for (std::size_t i = 1; i < ordre2.size(); ++i) {
    TBlocJour b = Bloc(ordre2[i]);
    const TBlocJour a = Bloc(ordre2[i - 1]);
    if (b.Debut + b.Longueur != a.Debut + a.Longueur) continue;
    b.FinMarquee = coupure;
    EcrireBloc(ordre2[i], b);
  }
  for (std::uint32_t numero : ordre1) {
    TBlocJour b = Bloc(numero);
    const bool suivi = std::any_of(ordre1.begin(), ordre1.end(), [&](std::uint32_t autre) {
      return autre != numero && Bloc(autre).Debut == b.Debut + b.Longueur;
    });
    if (!suivi) continue;
    b.FinMarquee = coupure;
    EcrireBloc(numero, b);
  }
}

std::int32_t IndiceDuJour(std::int32_t Jour, std::int32_t) { return Jour; }

bool CoordonneesBloc(std::int32_t& x1, std::int32_t& x2, std::int32_t& y1, std::int32_t& y2) {
  if (!TableBlocsJour || Xi::NumeroCourant(TableBlocsJour) == 0) return false;
  const TBlocJour& b = *TableBlocsJour;
  if (b.Colonne == 0) return false;
  const std::int32_t P = PlacesParJour();
  const std::int32_t jour = IndiceDuJour(b.Debut / P, 0);
  const std::int32_t e = b.Debut % P;
  const std::int32_t r = jour - NombreJoursNonImprimesJusqua(jour + 1) - PremierJour + 1;
  const auto L = static_cast<std::int32_t>(std::max(b.Colonnes, 1u));
  const auto k = static_cast<std::int32_t>(b.Colonne);
  const auto s = static_cast<std::int32_t>(b.Largeur);
  const std::int32_t n = std::min(b.Longueur, NombrePlaces);
  const bool placesEnTravers = Disposition == 1 || Disposition == 3;
  const std::int32_t pas = placesEnTravers ? LargeurCase : HauteurCase;
  const std::int32_t origine = placesEnTravers ? GaucheGrille : HautGrille;
  const std::int32_t travers = placesEnTravers ? HauteurCase : LargeurCase;
  const std::int32_t origineTravers = placesEnTravers ? HautGrille : GaucheGrille;
  const std::int32_t a1 = (e - PremierePlace) * pas + origine;
  const std::int32_t a2 = (e + n - PremierePlace) * pas + origine;
  std::int32_t b1 = (k - 1) * travers / L + r * travers + origineTravers;
  std::int32_t b2 = (r + 1) * travers + origineTravers - (L - k) * travers / L;
  b2 = (b2 - b1) * s + b1;
  // A block alone on its day's row shares it with the other week's.
  if (L == 1 && b.Alternance != 2) {
    const std::int32_t milieu = (b1 + b2) / 2;
    if (b.Alternance == 0) b2 = milieu;
    else b1 = milieu;
  }
  if (placesEnTravers) {
    x1 = a1; x2 = a2; y1 = b1; y2 = b2;
  } else {
    y1 = a1; y2 = a2; x1 = b1; x2 = b2;
  }
  return true;
}

}  // namespace zem::WinPrUtl
