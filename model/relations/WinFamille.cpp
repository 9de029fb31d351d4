/*
 * Describes the FAMILLE table once and answers questions on it through a single shared table
 * object. Description() builds the layouts, index, checks and cascades, and Unite() holds the
 * result for the other functions. Lookups by kind and name go straight to the index, while ranks,
 * counts and walks first copy the record numbers of a kind into a list. The functions that go to a
 * family move the current record, which the readers of the current family then use.
 */
#include "model/relations/WinFamille.h"

#include <iterator>
#include <utility>
#include <vector>

namespace zem::WinFamille {

namespace {

using R = TFamille;

struct TGenre {
  const char* Nom;
  const char* Table;
};
// The kind itself is the position in this array, so the order must stay that of FamAucun (0) to
// FamEleve (7).
constexpr TGenre Genres[] = {
    {"FamAucun", ""},        {"FamMatiere", "MATIERE"}, {"FamProfesseur", "PROFESSEUR"},
    {"FamGroupe", "GROUPE"}, {"FamClasse", "CLASSE"},   {"FamSalle", "SALLE"},
    {"FamCours", "COURS"},   {"FamEleve", "ELEVE"},
};

TDescriptionTable Description() {
  TDescripteur<R> t("FAMILLE", CodeTable, "Famille", "Famille", "la Famille");
  t.Modificateur(ChampNom, &R::Nom);
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Nom, 4).Champ(&R::GenreFamille, 14);
  t.DispositionAncienFormat(11, AvantVersion(10)).Champ(&R::Nom, 0).Champ(&R::GenreFamille, 10);
  // The kind comes first so that the families of one kind lie together, sorted by name; one name
  // can still serve two kinds.
  t.Index(IndexGenreNom, true)
      .Segment(&R::GenreFamille, Comparai::ComparaisonCaracteres)
      .Segment(&R::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &R::Nom)
      .DecrireTexte(DecrireGenreFamille, "GenreFamille",
                    [](const R& r) { return NomGenreFamille(r.GenreFamille); });
  t.D.ChampsLibelle = {DecrireNom};
  // Only stored here, not called: it goes through Unite(), which is still being built while this
  // description runs.
  t.D.VerifierAutres = VerifierGenreFamilleCourante;
  // An old file whose names differ only in case: the second family is the
  // first one.
  t.D.DoublonAncienVersExistant = true;
  // Its sub-families go (each with its assignments), then the assignments
  // left in the family.
  t.Cascade("SOUSFAMILLE.NoFamille").Cascade("RELATIONFAMILLE.NumeroFamille");
  return std::move(t).Description();
}

// The families of a kind in name order.
std::vector<std::uint32_t> FamillesDuGenre(std::uint8_t genre) {
  // With no open store the list is empty, so counts give 0 and walks end at once.
  if (!Unite().Handle()) return {};
  return Unite().NumerosDeLaCle(
      IndexGenreNom, [&](R& r) { r.GenreFamille = genre; },
      [&](const R& r) { return r.GenreFamille == genre; });
}

}  // namespace

TTableDe<TFamille>& Unite() {
  // Built on the first call, so it does not depend on the order in which static objects are
  // initialised.
  static TTableDe<TFamille> unite(Description());
  return unite;
}

std::string NomGenreFamille(std::uint8_t genre) {
  return genre < std::size(Genres) ? Genres[genre].Nom : "??";
}

std::string TableDuGenreFamille(std::uint8_t genre) {
  // The top bit is dropped before the lookup: 0x82 becomes 2 and gives "PROFESSEUR".
  genre &= 0x7F;
  return genre < std::size(Genres) ? Genres[genre].Table : "";
}

bool EstGenreFamilleValide(std::uint8_t genre) {
  return genre == FamMatiere || genre == FamProfesseur || genre == FamEleve;
}

bool AllerALaFamilleDeNom(std::uint8_t genre, std::string_view nom) {
  return Unite().AllerALaCle(IndexGenreNom, [&](R& r) {
    r.GenreFamille = genre;
    r.Nom = nom;
  });
}

bool AllerALaFamilleDuGenre(std::uint32_t n, std::uint8_t genre) {
  if (genre == FamAucun) return false;
  const std::vector<std::uint32_t> familles = FamillesDuGenre(genre);
  const std::uint32_t rang = n == 0 ? 1 : n;
  // With three families, n = 3 reads familles[2]; n = 4 answers false and leaves the lookup
  // untried.
  return rang <= familles.size() && AllerALaFamille(familles[rang - 1]);
}

std::uint8_t GenreFamille(std::uint32_t numero) { return Unite().Valeur(numero, &R::GenreFamille); }

std::string LibelleGenreFamilleCourante() {
  return Unite().NumeroCourant() ? NomGenreFamille(Unite().Tampon()->GenreFamille) : std::string();
}

std::uint32_t RangFamilleDansSonGenre(std::uint32_t numero) {
  // 0 is also the rank of the first family, so a caller must test existence separately to tell the
  // two apart.
  if (!ExisteFamille(numero)) return 0;
  const std::vector<std::uint32_t> familles = FamillesDuGenre(GenreFamille(numero));
  for (std::uint32_t i = 0; i < familles.size(); ++i)
    if (familles[i] == numero) return i;
  return 0;
}

std::uint32_t NombreDeFamillesDuGenre(std::uint8_t genre) {
  return static_cast<std::uint32_t>(FamillesDuGenre(genre).size());
}

bool CreerFamille(std::string_view nom, std::uint8_t genre) {
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Nom = nom;
    r.GenreFamille = genre;
  });
}

// The mask 7 covers bit 0, BitRelations (2) and BitSousFamilles (4).
bool EstFamilleUtilisee() { return UtilisationsFamilleCourante(7u) != 0; }

bool ParcourirFamillesDuGenre(std::uint8_t genre, const std::function<bool()>& action,
                              bool garderPosition) {
  // The numbers are listed before the first action, so the walk does not rely on the current
  // position; a number that can no longer be reached is skipped.
  const std::vector<std::uint32_t> familles = FamillesDuGenre(genre);
  const auto parcourir = [&] {
    for (std::uint32_t n : familles)
      if (AllerALaFamille(n) && action()) return true;
    return false;
  };
  if (!garderPosition || !Unite().Handle()) return parcourir();
  // Must live until the walk has returned, whether it was stopped or not.
  TGardePosition garde(Unite());
  return parcourir();
}

bool VerifierGenreFamilleCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "GenreFamille incorrect pour la Famille ", {0},
      [] { return EstGenreFamilleValide(Unite().Tampon()->GenreFamille); }, {}, corriger, signaler);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinFamille
