/*
 * Turns the rows selected in a resource list into a table of students, then answers questions of
 * rank and name about it. RemplirTableTriEleves has to run first: it remakes the table through the
 * handle shared in WinTri, which LibererTableTriEleves later destroys. Ranks start at 1 and follow
 * IndexCles in each lookup, so a rank found by one function can be given to another; 0 means no
 * row.
 */
#include "ui/lists/SelectionEleves.h"

#include <cstring>
#include <vector>

#include "framework/TexteLocale.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "store/Xi.h"
#include "ui/lists/TableTri.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"

namespace zem::SelectionEleves {
namespace {

namespace RE = WinRelationRessourceEleve;

// A reference to the shared handle itself, so creating or destroying the table through it updates
// WinTri too.
TLigneTri*& Table() { return reinterpret_cast<TLigneTri*&>(WinTri::TableTriEleves); }

// The handle also serves as the record buffer: the row is cleared, filled in place, then inserted.
void AjouterEleve(std::uint32_t eleve) {
  TLigneTri* table = Table();
  std::memset(static_cast<void*>(table), 0, sizeof *table);
  table->Ressource = eleve;
  // The unique index on the student refuses a second row for him.
  Xi::Inserer(table);
}

void AjouterElevesDe(std::uint8_t genre, std::uint32_t ressource) {
  for (const std::uint32_t e : RE::ElevesDeLaRessource(genre, ressource)) AjouterEleve(e);
}

}  // namespace

void RemplirTableTriEleves(std::uint8_t genreListe, const TListeNumeros& elements) {
  TableTri::CreerTableTri(Table());
  if (!Table()) return;
  for (std::uint32_t i = 1; i <= elements.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0, numeroElement = 0, genreElement = 0;
    if (!WinAffRessource::RessourceDeLElement(genreListe, elements.Valeur(i), numero, genre,
                                              numeroElement, genreElement))
      continue;
    // Classes and parts give their students directly; a group (1) goes through its components
    // first.
    if (genreElement == 2 || genreElement == 3) {
      AjouterElevesDe(static_cast<std::uint8_t>(genreElement), numeroElement);
    } else if (genreElement == 1) {
      WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
          numeroElement, [](std::uint8_t g, std::uint32_t n) {
            AjouterElevesDe(g, n);
            return false;
          });
    }
  }
}

void LibererTableTriEleves() { TableTri::LibererTableTri(Table()); }

std::uint32_t NombreLignes() { return Xi::NombreArticles(Table()); }

std::uint32_t EleveAuRang(std::uint32_t rang) {
  if (!Table() || rang == 0) return 0;
  Xi::TCurseurXi c(Table(), TableTri::IndexCles);
  if (!c.AllerAuRang(rang)) return 0;
  return static_cast<const TLigneTri*>(c.Article())->Ressource;
}

// Walks the ranks one by one, because the answer must be a position in the key order; the cost
// grows with the number of rows.
std::uint32_t RangDeLEleve(std::uint32_t eleve) {
  if (!Table()) return 0;
  std::uint32_t rang = 0;
  Xi::TCurseurXi c(Table(), TableTri::IndexCles);
  for (std::uint32_t r = 1; c.AllerAuRang(r); ++r)
    if (static_cast<const TLigneTri*>(c.Article())->Ressource == eleve) {
      rang = r;
      break;
    }
  return rang;
}

// With Martin, Bernard and Dupont listed, "Du" leads to Dupont, the lowest name not below it, and
// "Z" to Martin, the highest of all. An empty text leads to Bernard. The keys are empty, so the
// rows are not in name order and all of them must be read.
std::uint32_t RangParNom(const std::string& texte) {
  if (!Table()) return 0;
  const auto eleves = WinEleve::Unite().Vue();
  std::uint32_t meilleur = 0, dernier = 0;
  std::string nomMeilleur, nomDernier;
  Xi::TCurseurXi c(Table(), TableTri::IndexCles);
  for (std::uint32_t r = 1; c.AllerAuRang(r); ++r) {
    // A student whose record is not found counts as having an empty name.
    const TEleve* e = eleves.Si(static_cast<const TLigneTri*>(c.Article())->Ressource);
    const std::string nom = e ? e->Nom.str() : std::string();
    if (ComparerTexteLocale(nom, texte, true) >= 0) {
      if (meilleur == 0 || ComparerTexteLocale(nom, nomMeilleur, true) < 0) {
        meilleur = r;
        nomMeilleur = nom;
      }
    } else if (dernier == 0 || ComparerTexteLocale(nom, nomDernier, true) > 0) {
      dernier = r;
      nomDernier = nom;
    }
  }
  return meilleur != 0 ? meilleur : dernier;
}

}  // namespace zem::SelectionEleves
