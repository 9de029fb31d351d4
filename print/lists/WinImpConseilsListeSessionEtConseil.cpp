/*
 * Holds the printable columns of a class council list and turns council records into rows for
 * three layouts: a list, a table of presidents by time slot, and convocation pages. The columns
 * sit in one file-level store that file reading, the layout wrappers and the row filling share, so
 * it must be created, filled and titled before use. Data flows one way: a council record is copied
 * into a plain structure, the filling functions make page-aligned rows from it, and the table
 * layout then derives its line height and widths from those rows.
 */
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"

#include "model/councils/WinAffSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/MethodesChaine.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrLSp.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/lists/WinAffMatiere.h"
#include "store/Comparai.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinImpConseilsListeSessionEtConseil {

using Traduction::Traduire;

// The position in this array is the column index used by the titles, the sort option and the
// default ranks (index + 1), so inserting or moving an entry changes what a saved sort option
// means. The number is the default width. An empty short title key makes TitreCourt use the long
// one.
const std::array<TDefinitionColonne, NombreColonnes> Catalogue{{
    {"ColListeConseilCouleur", 20, "FicImpConseilsListeSessionEtConseilCouleur",
     "WinColonCouleurCourt"},
    {"ColListeConseilClasse", 100, "WinConstClasse", "WinColonClasseCourt"},
    {"ColListeConseilEtat", 40, "WinColonEtatLong", "WinColonEtatCourt"},
    {"ColListeConseilDate", 80, "FicImpConseilsListeSessionEtConseilDate", ""},
    {"ColListeConseilHeure", 70, "FicImpConseilsListeSessionEtConseilHeure", ""},
    {"ColListeConseilDuree", 70, "FicImpConseilsListeSessionEtConseilDuree", ""},
    {"ColListeConseilCloture", 80, "FicListeSessionEtConseilTitreClotureDuConseil",
     "FicListeSessionEtConseilTitreClotureDuConseilCourt"},
    {"ColListeConseilPresident", 100, "FicImpConseilsListeSessionEtConseilPresident",
     "FicImpConseilsListeSessionEtConseilPresidentCourt"},
    {"ColListeConseilSalle", 100, "FicImpConseilsListeSessionEtConseilSalle", "WinColonSalleCourt"},
    {"ColListeConseilProfPrincipal", 100, "WinColonProfPrincipalLong", "WinColonProfPrincipalCourt"},
}};

namespace {

// These texts must be registered before the columns are titled, because TitrerColonnesConseil
// stores the translated string in each column and not its key.
const Traduction::TTexte Textes[] = {
    {"FicImpConseilsListeSessionEtConseilCouleur", "Couleur"},
    {"WinColonCouleurCourt", "Coul."},
    {"WinConstClasse", "Classe"},
    {"WinColonClasseCourt", "Classe"},
    {"WinColonEtatLong", "Etat"},
    {"WinColonEtatCourt", "Etat"},
    {"FicImpConseilsListeSessionEtConseilDate", "Date"},
    {"FicImpConseilsListeSessionEtConseilHeure", "Heure"},
    {"FicImpConseilsListeSessionEtConseilDuree", "Durée"},
    {"FicListeSessionEtConseilTitreClotureDuConseil", "Clôture"},
    {"FicListeSessionEtConseilTitreClotureDuConseilCourt", "Clôt."},
    {"FicImpConseilsListeSessionEtConseilPresident", "Président"},
    {"FicImpConseilsListeSessionEtConseilPresidentCourt", "Prés."},
    {"FicImpConseilsListeSessionEtConseilSalle", "Salle"},
    {"WinColonSalleCourt", "Salle"},
    {"WinColonProfPrincipalLong", "Professeur principal"},
    {"WinColonProfPrincipalCourt", "P. princ."},
    {"FicImpConseilsListeSessionEtConseilAucun", "Aucun"},
    {"FicImpConseilsListeSessionEtConseilSuite", "suite"},
    {"FicImpConseilsListeSessionEtConseilPresident2Point", "Président :"},
    {"FicImpConseilsListeSessionEtConseilProfesseurPrincipal", "Professeur principal :"},
    {"FicImpConseilsListeSessionEtConseilProfesseurs", "Professeurs :"},
    {"FicImpConseilsListeSessionEtConseilDelegues", "Délégués :"},
    {"FicImpConseilsListeSessionEtConseilParentsEleves", "Parents d'élèves :"},
    {"FicImpConseilsListeSessionEtConseilAutres", "Autres participants :"},
    {"WinConstle", "le"},
    {"WinConstde", "de"},
    {"WinConstA", "à"},
    {"FicSaisieNumeriqueDuree", "Durée :"},
};

// The teachers of the current course over the weeks, by record number.
std::vector<std::uint32_t> ProfesseursDuCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  // Works on whichever course is current in the courses table, so the caller has to move there
  // first. The list counts from 1 and must be released after its values are copied out.
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  WinAffMatiere::ListeProfesseursCours(liste, semaines);
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
  Traces::LibererListe(liste);
  // Sorted by record number so that unique, which only drops neighbours, removes each repeated
  // teacher.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// A civility's label and a name, or the name alone.
std::string AvecCivilite(const std::string& civilite, const std::string& nom) {
  return civilite.empty() ? nom : civilite + " " + nom;
}

// The width of a council in a table cell: the councils of one cell line up.
constexpr std::size_t LargeurConseilCellule = 33;
// Marks a table cell to the right of the last president. LargeursTableau compares with it, so that
// the marker does not count as a president's name when the widest heading is sought.
const char* const HorsTableau = "*Hors tableau*";

// Trims both ends, despite its name. The date formats are glued together as day name plus "
// dd/mm/yy", so without a day name the result begins with a blank that has to go.
std::string SansBlancsInitiaux(std::string t) {
  TMethodesChaine::SupprimerBlancsInitiaux(t);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The store: index 1 the name (unique), index 2 the rank as its bytes lie
// in memory.
TColonneConseil* colonnes = nullptr;
// The one set of print options, reset by Initialiser and handed out by reference through Options.
TOptionsConseils options;

// Gives the record number of a column name, or 0 when the store does not exist or the name is not
// in it. Names are cut to 30 characters, as in the record. The record found at the key's rank is
// compared with the key once more, since a search by key alone does not prove that the name is
// there.
std::uint32_t NumeroDeNom(std::string_view nom) {
  if (!colonnes) return 0;
  TColonneConseil cle{};
  cle.Nom.Assigner(nom.substr(0, 30));
  const std::uint32_t n =
      Xi::NumeroAuRang(colonnes, Xi::RangDeCle(colonnes, 1, &cle), 1);
  const auto* a = static_cast<const TColonneConseil*>(Xi::ArticleSi(colonnes, n));
  return a && Comparai::ComparaisonString(&a->Nom, &cle.Nom, sizeof cle.Nom) == 0 ? n : 0;
}

// Needs an existing store and a number present in it: nothing is checked here, unlike in
// NumeroDeNom and Existe, which go through ArticleSi.
const TColonneConseil& Article(std::uint32_t n) {
  return *static_cast<const TColonneConseil*>(Xi::Article(colonnes, n));
}

// Returns copies and not references, which lets a caller such as TitrerColonnesConseil rewrite
// records inside its loop without disturbing a cursor that is still walking the index.
std::vector<TColonneConseil> Parcours(std::uint32_t index) {
  std::vector<TColonneConseil> v;
  for (Xi::TCurseurXi c(colonnes, index); c.Suivant();)
    v.push_back(*static_cast<const TColonneConseil*>(c.Article()));
  return v;
}

// Ranks 1 to 10, each once: what the column order and the width memory
// (indexed by rank) need.
bool RangsValides() {
  // Slot 0 stays unused so that a rank is its own position. The bounds tests come first in the
  // condition, because a rank read from a file may be any 32-bit value and would otherwise index
  // outside the array.
  std::array<bool, NombreColonnes + 1> vus{};
  for (const TColonneConseil& c : Parcours(1)) {
    if (c.Rang < 1 || c.Rang > static_cast<std::int32_t>(NombreColonnes) || vus[c.Rang])
      return false;
    vus[c.Rang] = true;
  }
  return true;
}

}  // namespace

// An unknown name gives 0, which is also the index of the colour column, so a caller that must
// tell the two apart has to check the name itself.
std::uint8_t IndiceColonneConseil(std::string_view nom) {
  for (std::size_t i = 0; i < Catalogue.size(); ++i)
    if (nom == Catalogue[i].Nom) return static_cast<std::uint8_t>(i);
  return 0;
}

// For index 3, the date column, the short key is empty and the long title "Date" is used. An index
// past the catalogue gives an empty string.
std::string TitreCourt(std::uint8_t indice) {
  if (indice >= NombreColonnes) return {};
  const TDefinitionColonne& d = Catalogue[indice];
  return Traduire(*d.CleTitreCourt ? d.CleTitreCourt : d.CleTitreLong);
}

std::string TitreLong(std::uint8_t indice) {
  return indice < NombreColonnes ? Traduire(Catalogue[indice].CleTitreLong) : std::string{};
}

// Any earlier store is destroyed first, so this can be called again. The indexes are described by
// the addresses of fields inside the record buffer, which is why the store must be created before
// they are defined. The result is empty: CreerColonnesConseilParDefaut fills it.
void CreerColonnesConseil() {
  DetruireColonnesConseil();
  Xi::Creer(colonnes, 0, sizeof(TColonneConseil), 2);
  Xi::DefinirIndex(colonnes, 1, 1, true);
  Xi::DefinirSegment(colonnes, 1, 1, &colonnes->Nom, sizeof colonnes->Nom,
                     Comparai::ComparaisonString);
  // The rank index accepts duplicates because ranks are rewritten one column at a time: while a
  // new order is being stored, two columns can briefly hold the same rank.
  Xi::DefinirIndex(colonnes, 2, 1, false);
  Xi::DefinirSegment(colonnes, 2, 1, &colonnes->Rang, sizeof colonnes->Rang,
                     Comparai::ComparaisonCaracteres);
}

// The pointer is reset because the other functions take null to mean that there is no store.
void DetruireColonnesConseil() {
  if (colonnes) Xi::Detruire(colonnes);
  colonnes = nullptr;
}

// Expects an empty store, as the names are unique. Each record is built in the store's buffer and
// then inserted. Titles are left empty here, so TitrerColonnesConseil has to follow.
void CreerColonnesConseilParDefaut() {
  if (!colonnes) return;
  for (std::size_t i = 0; i < Catalogue.size(); ++i) {
    TColonneConseil c{};
    c.Nom.Assigner(Catalogue[i].Nom);
    c.Options = BitImprimee | BitOfferte;
    c.Rang = static_cast<std::int32_t>(i + 1);
    c.Largeur = Catalogue[i].Largeur;
    *colonnes = c;
    Xi::Inserer(colonnes);
  }
}

// Titles are computed again from the catalogue and the current texts; whatever title a record held
// before is overwritten.
void TitrerColonnesConseil() {
  if (!colonnes) return;
  for (TColonneConseil c : Parcours(1)) {
    c.TitreLong.Assigner(TitreLong(IndiceColonneConseil(c.Nom.str())));
    EnregistrerColonneConseil(c);
  }
}

// Restores the print and offered bits, rank and width of columns that exist, and keeps their
// titles. It inserts nothing, which is the difference from CreerColonnesConseilParDefaut. Ranks
// may repeat in the middle of the loop but end as 1 to 10.
void ReinitialiserColonnesConseil() {
  for (std::size_t i = 0; i < Catalogue.size(); ++i) {
    TColonneConseil c{};
    if (!ChercherColonneConseil(Catalogue[i].Nom, c)) continue;
    c.Options |= BitImprimee | BitOfferte;
    c.Rang = static_cast<std::int32_t>(i + 1);
    c.Largeur = Catalogue[i].Largeur;
    EnregistrerColonneConseil(c);
  }
}

// The block is a 32-bit count followed by fixed-size records in name order: name at 0, options at
// 31, title at 32, rank at 56, width at 60. LireColonnesConseil relies on the same offsets. A null
// stream counts as success and writes nothing.
bool EcrireColonnesConseil(std::ostream* flux) {
  if (!flux) return true;
  std::uint8_t n[4];
  OctetsFichier::Ecrire32(n, Xi::NombreArticles(colonnes));
  bool ok = FIO::Services.ProcEcrireBloc(*flux, n, 4);
  for (const TColonneConseil& c : Parcours(1)) {
    if (!ok) break;
    // Zeroed for each record, so that bytes no field covers are written as 0 and not as leftovers
    // of the previous column.
    std::uint8_t b[TailleEnregistrement] = {};
    OctetsFichier::EcrireTexte(b, c.Nom);
    b[31] = c.Options;
    OctetsFichier::EcrireTexte(b + 32, c.TitreLong);
    OctetsFichier::Ecrire32(b + 56, static_cast<std::uint32_t>(c.Rang));
    OctetsFichier::Ecrire32(b + 60, static_cast<std::uint32_t>(c.Largeur));
    ok = FIO::Services.ProcEcrireBloc(*flux, b, static_cast<std::int32_t>(TailleEnregistrement));
  }
  return ok;
}

// Files older than version 11 have no such block, so nothing is consumed and the columns stay as
// they are. The existing store is updated by name; a column is never added from the file.
bool LireColonnesConseil(std::istream* flux, const TypeVersion& version) {
  if (!flux || Version::EstAnterieure(version, {11})) return true;
  std::uint8_t n[4] = {};
  if (!FIO::Services.ProcLireBloc(*flux, n, 4)) return false;
  const auto nombre = static_cast<std::int32_t>(OctetsFichier::Lire32(n));
  // The count is read as signed, so a value of 2147483648 or more turns negative and is refused
  // before the loop.
  if (nombre < 0) return false;
  for (std::int32_t i = 0; i < nombre; ++i) {
    std::uint8_t b[TailleEnregistrement] = {};
    if (!FIO::Services.ProcLireBloc(*flux, b, static_cast<std::int32_t>(TailleEnregistrement)))
      return false;
    TColonneConseil c{};
    // The record's bytes have already been read at this point, so skipping an unknown name keeps
    // the stream aligned on the next record.
    if (!ChercherColonneConseil(OctetsFichier::LireTexte<30>(b).str(), c)) continue;
    // Only the print bit comes from the file. A column offered in the store stays offered even if
    // the file's byte has that bit clear. The title and the width in the file are not taken
    // either; the store keeps its own.
    c.Options = static_cast<std::uint8_t>((c.Options & ~BitImprimee) | (b[31] & BitImprimee));
    c.Rang = static_cast<std::int32_t>(OctetsFichier::Lire32(b + 56));
    EnregistrerColonneConseil(c);
  }
  // Checked after the last record, because ranks can clash while only some columns have been
  // updated. If they are not 1 to 10 once each, for example two columns at rank 3, the whole
  // default layout comes back, with the print bits set again.
  if (!RangsValides()) {
    TitrerColonnesConseil();
    ReinitialiserColonnesConseil();
  }
  return true;
}

// On failure the output is left untouched, so callers test the result before they use it.
bool ChercherColonneConseil(std::string_view nom, TColonneConseil& colonne) {
  const std::uint32_t n = NumeroDeNom(nom);
  if (n == 0) return false;
  colonne = Article(n);
  return true;
}

// A linear walk, with false when no column has the rank. If two columns shared a rank, the first
// in index order would be returned.
bool ChercherColonneConseilParRang(std::int32_t rang, TColonneConseil& colonne) {
  for (const TColonneConseil& c : Parcours(2))
    if (c.Rang == rang) {
      colonne = c;
      return true;
    }
  return false;
}

// The record is found by its name, so this cannot rename a column or add one. It must be made
// current before the assignment, because the assignment fills the buffer that Modifier then writes
// back.
bool EnregistrerColonneConseil(const TColonneConseil& colonne) {
  const std::uint32_t n = NumeroDeNom(colonne.Nom.str());
  if (n == 0 || !Xi::AllerA(colonnes, n)) return false;
  *colonnes = colonne;
  return Xi::Modifier(colonnes);
}

std::vector<TColonneConseil> ColonnesConseilParRang() {
  // The rank index compares bytes low first: exact below 256, which is
  // all a valid store holds; the sort keeps any other rank in its place.
  std::vector<TColonneConseil> v = Parcours(2);
  // With the low byte first, rank 256 is 00 01 00 00 and comes before rank 1, which is 01 00 00
  // 00; comparing the numbers puts 1 back in front. Equal ranks keep their index order.
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.Rang < b.Rang; });
  return v;
}

// Columns that are not offered appear in neither list. Among the offered ones, the flag picks the
// printed or the unprinted ones, in rank order.
std::vector<TColonneConseil> ColonnesConseilOffertes(bool imprimees) {
  std::vector<TColonneConseil> v;
  for (const TColonneConseil& c : ColonnesConseilParRang())
    if ((c.Options & BitOfferte) && ((c.Options & BitImprimee) != 0) == imprimees) v.push_back(c);
  return v;
}

// Splits the offered columns into printed ones, in the order given, and available ones, in their
// present rank order, and lets the shared code renumber them. With all ten offered and the names
// of the room and class columns given, the printed list is room, class and the available list
// holds the other eight.
void OrdonnerColonnesConseil(const std::vector<std::string>& imprimees) {
  namespace LC = WinImpListeColonneImpression;
  TMagasinColonnesConseil& m = MagasinColonnesConseil();
  LC::TContenuTransfert contenu;
  for (const std::string& nom : imprimees) {
    const std::uint32_t n = NumeroColonneConseil(nom);
    // Unknown names and columns not offered are passed over, and a repeated name counts at its
    // first place only, so that no column is numbered twice.
    if (n == 0 || !m.Offerte(n)) continue;
    if (std::find(contenu.Imprimees.begin(), contenu.Imprimees.end(), n) != contenu.Imprimees.end())
      continue;
    contenu.Imprimees.push_back(n);
  }
  for (const std::uint32_t n : m.ParRang())
    if (m.Offerte(n) && std::find(contenu.Imprimees.begin(), contenu.Imprimees.end(), n) ==
                            contenu.Imprimees.end())
      contenu.Disponibles.push_back(n);
  LC::RenumeroterApresTransfert(m, contenu, true);
}

std::uint32_t NumeroColonneConseil(std::string_view nom) { return NumeroDeNom(nom); }

namespace {

// Returns the store's buffer with the column made current. The change is only kept once
// Xi::Modifier is called, and that must happen before anything else moves in the store. The number
// must exist, since the result of the move is not tested.
TColonneConseil& Modifiable(std::uint32_t n) {
  Xi::AllerA(colonnes, n);
  return *colonnes;
}

}  // namespace

// Same order as ColonnesConseilParRang, but as record numbers, which stay valid when the ranks
// change while a caller renumbers.
std::vector<std::uint32_t> TMagasinColonnesConseil::ParRang() const {
  std::vector<std::uint32_t> v;
  if (!colonnes) return v;
  for (Xi::TCurseurXi c(colonnes, 2); c.Suivant();) v.push_back(c.Numero());
  // The rank index compares bytes low first: exact below 256, which is
  // all a valid store holds; the sort keeps any other rank in its place.
  std::stable_sort(v.begin(), v.end(),
                   [](std::uint32_t a, std::uint32_t b) { return Article(a).Rang < Article(b).Rang; });
  return v;
}

std::vector<std::uint32_t> TMagasinColonnesConseil::ParNom() const {
  std::vector<std::uint32_t> v;
  if (!colonnes) return v;
  for (Xi::TCurseurXi c(colonnes, 1); c.Suivant();) v.push_back(c.Numero());
  return v;
}

// Accepts 0 and a missing store. The accessors below do neither, so a doubtful number has to pass
// through here first.
bool TMagasinColonnesConseil::Existe(std::uint32_t numero) const {
  return colonnes && numero != 0 && Xi::ArticleSi(colonnes, numero) != nullptr;
}
std::string TMagasinColonnesConseil::Nom(std::uint32_t numero) const { return Article(numero).Nom.str(); }
bool TMagasinColonnesConseil::Offerte(std::uint32_t numero) const {
  return (Article(numero).Options & BitOfferte) != 0;
}
bool TMagasinColonnesConseil::Imprimee(std::uint32_t numero) const {
  return (Article(numero).Options & BitImprimee) != 0;
}
std::int32_t TMagasinColonnesConseil::Rang(std::uint32_t numero) const { return Article(numero).Rang; }
std::int32_t TMagasinColonnesConseil::Largeur(std::uint32_t numero) const {
  return Article(numero).Largeur;
}
// Does not look at the other columns: a caller that moves one column must also renumber those it
// displaces, so that the ranks end up 1 to 10 once each.
void TMagasinColonnesConseil::DefinirRang(std::uint32_t numero, std::int32_t rang) {
  Modifiable(numero).Rang = rang;
  Xi::Modifier(colonnes);
}
void TMagasinColonnesConseil::DefinirLargeur(std::uint32_t numero, std::int32_t pixels) {
  Modifiable(numero).Largeur = pixels;
  Xi::Modifier(colonnes);
}
// Only the print bit moves; the offered bit and any others in the byte are kept.
void TMagasinColonnesConseil::DefinirImprimee(std::uint32_t numero, bool imprimee) {
  TColonneConseil& c = Modifiable(numero);
  c.Options = static_cast<std::uint8_t>(imprimee ? c.Options | BitImprimee : c.Options & ~BitImprimee);
  Xi::Modifier(colonnes);
}

// One shared adapter, built on first use. Its methods read and write the file-level store, so
// changes made through it and through the functions by name are seen by both.
TMagasinColonnesConseil& MagasinColonnesConseil() {
  static TMagasinColonnesConseil m;
  return m;
}

namespace LC = WinImpListeColonneImpression;

// This function and those that follow only bind the shared column layout code to this store; names
// are turned into record numbers on the way, an unknown name becoming 0.
void InitialiserMemoireLargeursConseil(const TPage& page, bool portrait) {
  LC::InitialiserMemoireLargeurs(MagasinColonnesConseil(), page, portrait);
}
void MemoriserLargeurColonneConseil(std::string_view nom, const TPage& page, bool portrait) {
  LC::MemoriserLargeurColonne(MagasinColonnesConseil(), NumeroColonneConseil(nom), page, portrait);
}
void RestaurerLargeursOrientationConseil(bool portrait) {
  LC::RestaurerLargeursOrientation(MagasinColonnesConseil(), portrait);
}
void PasserEnPortraitConseil(const TPage& page, bool portrait) {
  LC::PasserEnPortrait(MagasinColonnesConseil(), page, portrait);
}
void PasserEnPaysageConseil(const TPage& page, bool portrait) {
  LC::PasserEnPaysage(MagasinColonnesConseil(), page, portrait);
}
void ChangerMargesConseil(const TPage& page, bool portrait) {
  LC::ChangerMarges(MagasinColonnesConseil(), page, portrait);
}
void AjusterLargeursConseilAuxMarges(bool portrait, std::int32_t nouvelle, std::int32_t ancienne) {
  LC::AjusterLargeursAuxMarges(MagasinColonnesConseil(), portrait, nouvelle, ancienne);
}
void EnregistrerOrdreColonnesConseil(const std::vector<std::string>& ordre) {
  std::vector<std::uint32_t> numeros;
  // Unknown names are dropped, so the list handed on may be shorter than the one received.
  for (const std::string& nom : ordre)
    if (const std::uint32_t n = NumeroColonneConseil(nom)) numeros.push_back(n);
  LC::EnregistrerOrdreColonnes(MagasinColonnesConseil(), numeros);
}
void EnregistrerLargeurColonneConseil(std::string_view nom, std::int32_t pixels, const TPage& page,
                                      bool portrait) {
  // Nothing is recorded while the councils table has no handle.
  if (!WinConseilDeClasse::Unite().Handle()) return;
  LC::EnregistrerLargeurColonne(MagasinColonnesConseil(), NumeroColonneConseil(nom), pixels, page,
                                portrait);
}
bool SaisirLargeurColonneConseil(std::string_view nom, std::optional<std::string> saisie,
                                 const TPage& page, bool portrait) {
  return LC::AppliquerLargeurSaisie(MagasinColonnesConseil(), NumeroColonneConseil(nom),
                                    std::move(saisie), page, portrait);
}
std::int32_t DecalageZoneConseil(std::int32_t ancienne, std::int32_t nouvelle) {
  return LC::DecalageZone(MagasinColonnesConseil(), ancienne, nouvelle);
}
std::vector<LC::TColonneOrganiseur> ColonnesOrganiseurConseil() {
  return LC::ColonnesOrganiseur(MagasinColonnesConseil());
}
LC::TContenuTransfert ContenuTransfertConseil() {
  return LC::ContenuTransfert(MagasinColonnesConseil());
}

// Both bits are needed: a column marked for printing but no longer offered is not printed. An
// index past the catalogue gives false.
bool ColonneConseilImprimee(std::uint8_t indice) {
  TColonneConseil c{};
  return indice < NombreColonnes && ChercherColonneConseil(Catalogue[indice].Nom, c) &&
         (c.Options & (BitImprimee | BitOfferte)) == (BitImprimee | BitOfferte);
}

// Gives direct access, so values may be changed without any check. Code that depends on a range,
// such as the table filling, passes them through OptionsValides again.
TOptionsConseils& Options() { return options; }

// Replaces each value out of range by its default and leaves the others alone. For instance 0 or
// 11 presidents per page, or sort column 10, fall back, while 1 and 10 presidents are kept.
TOptionsConseils OptionsValides(TOptionsConseils o) {
  const TOptionsConseils d;
  if (o.ChoixImpression > 2) o.ChoixImpression = d.ChoixImpression;
  if (o.NombrePresidentsParPage < 1 || o.NombrePresidentsParPage > 10)
    o.NombrePresidentsParPage = d.NombrePresidentsParPage;
  if (o.ColonneTri >= NombreColonnes) o.ColonneTri = d.ColonneTri;
  if (o.FormatNomProfesseur != 6 && o.FormatNomProfesseur != 7 && o.FormatNomProfesseur != 9)
    o.FormatNomProfesseur = d.FormatNomProfesseur;
  return o;
}

// Starts from the full format and shortens it while the date is too wide for its column. With a
// day name and a month in letters there are two steps: "dddd dd mmmm yy", then "ddd dd mmmm yy",
// then "ddd dd mmm yy". The last one is returned without being measured, so it may still be too
// wide. A column that is not printed, or a missing measure, keeps the full format.
std::string FormatDateColonne(const TOptionsConseils& o, bool colonneImprimee,
                              std::int32_t largeurPixels, double facteur,
                              const TMesureTexte& mesure, TDateTime date) {
  std::string format = SansBlancsInitiaux(std::string(o.DateAvecJour ? "dddd" : "") +
                                          (o.DateChiffree ? " dd/mm/yy" : " dd mmmm yy"));
  if (!colonneImprimee || !mesure) return format;
  // One step for the month if it is in letters and one for the day name if shown. A date in
  // figures without a day has no shorter form, so it gets 0 steps and is not measured.
  const int essais = (o.DateChiffree ? 0 : 1) + (o.DateAvecJour ? 1 : 0);
  // The space is rounded down and the text up, and the text must be strictly narrower: 80 pixels
  // at factor 1.5 give 120, and a text of 119.2 counts as 120 and is shortened.
  const auto disponible = static_cast<std::int64_t>(std::trunc(largeurPixels * facteur));
  for (int i = 0; i < essais; ++i) {
    const auto w = static_cast<std::int64_t>(std::ceil(mesure("X" + FormatDateTime(format, date) + "X")));
    if (disponible > w) break;
    if (i == 0 && o.DateAvecJour)
      format = o.DateChiffree ? "ddd dd/mm/yy" : "ddd dd mmmm yy";
    else if (i == 0)
      format = "dd mmm yy";
    else
      format = o.DateAvecJour ? "ddd dd mmm yy" : "dd mmm yy";
  }
  return format;
}

void RemplirLignesListe(const std::vector<TConseilImprime>& conseils, const TOptionsConseils& o,
                        const TFormatDates& format, TLignesListeConseils& lignes) {
  // One second main teacher anywhere puts every council on two lines, so
  // that the list keeps one rhythm.
  const bool deuxLignes = std::any_of(conseils.begin(), conseils.end(),
                                      [](const auto& c) { return !c.ProfPrincipal2.empty(); });
  // Each new row inherits the teacher, line number, colour and state of the row above, so that a
  // second line or a blank filler still belongs to its group. The counter starts at 1.
  const auto suivante = [&]() -> TLigneListeConseil& {
    TLigneListeConseil l;
    if (!lignes.Vide()) {
      const TLigneListeConseil& p = lignes.Derniere();
      l.Professeur = p.Professeur;
      l.LigneConseil = p.LigneConseil;
      l.CouleurConseil = p.CouleurConseil;
      l.Etat = p.Etat;
    }
    l.Compteur = lignes.Nombre() + 1;
    return lignes.Ajouter(std::move(l));
  };
  const auto ajouter = [&](const TConseilImprime& c, std::uint32_t professeur) {
    // This row must be completely filled before the second one is requested, because the second
    // copies its teacher, colour and state from it.
    TLigneListeConseil& l = suivante();
    l.Professeur = professeur;
    l.LigneConseil = deuxLignes ? 1 : 0;
    l.CouleurConseil = c.CouleurConseil;
    l.Classes = LignesImpression::Coupe(c.Classes, 16);
    l.Etat = c.Etat;
    // The date callback is optional; without it both dates stay empty. The closing date is also
    // left empty when the council has none, whatever text the callback returned.
    if (format) {
      auto [date, cloture] = format(c);
      l.Date = LignesImpression::Coupe(date, 50);
      l.Cloture = c.ClotureNotes > 0 ? LignesImpression::Coupe(cloture, 50) : std::string{};
    }
    l.Heure = LignesImpression::Coupe(c.Heure, 50);
    l.Duree = LignesImpression::Coupe(c.Duree, 50);
    l.President = LignesImpression::Coupe(c.President, 50);
    l.Salle = LignesImpression::Coupe(c.Salle, 50);
    l.ProfPrincipal = LignesImpression::Coupe(c.ProfPrincipal, 50);
    l.LigneDonnees = true;
    if (!deuxLignes) return;
    // Added for each council as soon as one council in the list has a second main teacher, even if
    // this council has none and the line stays blank.
    TLigneListeConseil& d = suivante();
    d.LigneConseil = 2;
    d.ProfPrincipal = LignesImpression::Coupe(c.ProfPrincipal2, 50);
    d.LigneDonnees = true;
  };
  // Fills up the page after a teacher's councils, so that the next teacher starts on a new page.
  // The fillers are not marked as data lines.
  const auto completer = [&] {
    const std::uint32_t n = LignesImpression::LignesACompleter(lignes.Nombre(), lignes.LignesParPage());
    for (std::uint32_t i = 0; i < n; ++i) suivante();
  };
  // In the plain list each council appears once, under teacher 0, and the last page is not filled
  // up.
  if (!o.UneListeParProf) {
    for (const TConseilImprime& c : conseils) ajouter(c, 0);
    return;
  }
  // Who gets a list and what goes in it come from different sets. Teachers are taken from those
  // shown for the chosen weeks, but their councils are matched over the whole year. If teacher 7
  // is shown in council A and linked to B only in other weeks, his list holds both; a teacher
  // linked only in other weeks gets no list.
  std::vector<std::uint32_t> professeurs;
  for (const TConseilImprime& c : conseils)
    professeurs.insert(professeurs.end(), c.ProfesseursAffiches.begin(), c.ProfesseursAffiches.end());
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  for (std::uint32_t p : professeurs) {
    if (p == 0) continue;
    for (const TConseilImprime& c : conseils)
      if (std::find(c.ProfesseursLies.begin(), c.ProfesseursLies.end(), p) != c.ProfesseursLies.end())
        ajouter(c, p);
    completer();
  }
}

namespace {

// The councils that share one date and place. The map is keyed by that pair, so walking it gives
// the slots in order of date and then of place.
struct TCreneau {
  std::string Heure;
  std::vector<std::uint32_t> Presidents;
  bool PresidentRepete = false;
};
using TCreneaux = std::map<std::pair<TDateTime, std::uint32_t>, TCreneau>;

// Groups the dated councils into slots and leaves in `presidents` the distinct president numbers,
// sorted. A council without a date adds neither a slot nor a president.
TCreneaux RemplirCreneaux(const std::vector<TConseilImprime>& conseils,
                          std::vector<std::uint32_t>& presidents) {
  TCreneaux creneaux;
  for (const TConseilImprime& c : conseils) {
    if (!(c.Date > 0)) continue;
    presidents.push_back(c.NumeroPresident);
    auto [it, nouveau] = creneaux.try_emplace({c.Date, c.Place});
    TCreneau& k = it->second;
    if (nouveau) {
      // The hour text comes from the first council met in the slot and is cut to 6 characters;
      // later councils of the same slot do not change it.
      k.Heure = c.Heure.substr(0, 6);
      k.Presidents.push_back(c.NumeroPresident);
    } else if (std::find(k.Presidents.begin(), k.Presidents.end(), c.NumeroPresident) !=
               k.Presidents.end()) {
      k.PresidentRepete = true;
    } else {
      k.Presidents.push_back(c.NumeroPresident);
    }
  }
  std::sort(presidents.begin(), presidents.end());
  presidents.erase(std::unique(presidents.begin(), presidents.end()), presidents.end());
  return creneaux;
}

}  // namespace

std::int32_t NombreColonnesPresidents(const std::vector<TConseilImprime>& conseils,
                                      const TOptionsConseils& o) {
  std::vector<std::uint32_t> presidents;
  RemplirCreneaux(conseils, presidents);
  // A setting of 4 with 3 distinct presidents gives 3. Without any dated council the result is 0,
  // for which LargeursTableau returns false.
  return std::min(OptionsValides(o).NombrePresidentsParPage,
                  static_cast<std::int32_t>(presidents.size()));
}

// Presidents are laid out in bands of P columns, and each band walks all the slots again on pages
// of its own. With 5 presidents and P = 3, the first band shows presidents 1 to 3 and the second 4
// and 5, its third cell being marked as outside the table.
void RemplirLignesTableau(const std::vector<TConseilImprime>& conseils, const TOptionsConseils& o,
                          const TLibellePresident& libelle, TLignesTableauConseils& lignes) {
  std::vector<std::uint32_t> presidents;
  const TCreneaux creneaux = RemplirCreneaux(conseils, presidents);
  // The step over the presidents: never 0, whatever the settings held.
  const auto P = static_cast<std::size_t>(OptionsValides(o).NombrePresidentsParPage);
  const std::size_t C = presidents.size();
  // At least 1, because the row counts below are taken modulo L.
  const auto L = static_cast<std::uint32_t>(std::max(lignes.LignesParPage(), 1));
  // The long date is carried from row to row, so that headings and continuation rows still know
  // which day they follow.
  const auto suivante = [&](std::uint8_t genre) -> TLigneTableauConseil& {
    TLigneTableauConseil l;
    if (!lignes.Vide()) l.DateLongue = lignes.Derniere().DateLongue;
    l.Compteur = lignes.Nombre() + 1;
    l.Genre = genre;
    return lignes.Ajouter(std::move(l));
  };
  const auto completer = [&] {
    const std::uint32_t n = LignesImpression::LignesACompleter(lignes.Nombre(), lignes.LignesParPage());
    for (std::uint32_t i = 0; i < n; ++i) suivante(0);
  };
  // A president number of 0 stands for councils without a president and gets a column of its own
  // with the "none" label. It sorts first, hence in the first band.
  const auto enTete = [&](std::size_t s) {
    TLigneTableauConseil& l = suivante(4);
    for (std::size_t k = 1; k <= P; ++k) {
      if (C < s + k) {
        l.Cellules[k - 1] = {HorsTableau};
        continue;
      }
      const std::uint32_t p = presidents[s + k - 1];
      l.Cellules[k - 1] = {p ? LignesImpression::Coupe(libelle ? libelle(p) : std::string{}, 36)
                             : Traduire("FicImpConseilsListeSessionEtConseilAucun")};
    }
  };
  for (std::size_t s = 0; s < C; s += P) {
    bool premier = true;
    TDateTime datePrecedente = 0;
    std::int32_t lignesGroupe = 0;
    for (const auto& [cle, creneau] : creneaux) {
      // A heading opens each band and each page: a row count that is a multiple of L means that
      // the next row starts a page.
      if (premier || lignes.Nombre() % L == 0) enTete(s);
      premier = false;
      std::array<std::vector<std::string>, 10> cellules;
      // Rows needed beyond the first, set by the fullest cell: three councils in one cell give 2.
      // An empty cell would give -1, which the maximum with 0 discards.
      std::int32_t x = 0;
      for (std::size_t k = 1; k <= P; ++k) {
        if (C < s + k) {
          cellules[k - 1] = {HorsTableau};
          continue;
        }
        // Every council of the president in the slot: none falls off the
        // cell, the slot takes the lines they need.
        const std::uint32_t p = presidents[s + k - 1];
        for (const TConseilImprime& c : conseils)
          if (c.Date > 0 && c.NumeroPresident == p && c.Date == cle.first && c.Place == cle.second)
            cellules[k - 1].push_back(
                TMethodesChaine::CompleterABlancs(c.ClassesAnnee + (c.Salle.empty() ? "" : " (" + c.Salle + ")"),
                                                  LargeurConseilCellule));
        x = std::max(x, static_cast<std::int32_t>(cellules[k - 1].size()) - 1);
      }
      // A slot is not split when it would run over the page end. With 20 rows per page, 18 used
      // and 2 extra rows, 18 + 2 + 1 = 21 exceeds 20, so the page is filled up and a new heading
      // is printed first; with 17 used it fits exactly and stays.
      if ((lignes.Nombre() % L) + static_cast<std::uint32_t>(x) + 1 > L) {
        completer();
        enTete(s);
      }
      TLigneTableauConseil& l = suivante(1);
      // True for the row just under a page heading: with 20 rows per page, counters 2 and 22 both
      // give 1. The date group starts again there, even if the day continues from the previous
      // page.
      const bool deuxiemeDePage = (l.Compteur - 1) % L == 1;
      if (cle.first != datePrecedente || deuxiemeDePage) {
        l.LignesDepuisDebutDate = 0;
        lignesGroupe = 0;
      } else {
        // The number of rows the same date already takes above this one on the page. If the first
        // slot of a day took 2 rows, the second slot gets 2 here.
        l.LignesDepuisDebutDate = lignesGroupe;
      }
      lignesGroupe += 1 + x;
      datePrecedente = cle.first;
      l.DateCourte = SansBlancsInitiaux(FormatDateTime(
          std::string(o.DateAvecJour ? "ddd" : "") + (o.DateChiffree ? " dd/mm/yy" : " dd mmm yy"),
          cle.first));
      // Must be set before the extra rows are added, since they copy the long date from the row
      // above.
      l.DateLongue = SansBlancsInitiaux(FormatDateTime(
          std::string(o.DateAvecJour ? "dddd" : "") + (o.DateChiffree ? " dd/mm/yyyy" : " dd mmmm yyyy"),
          cle.first));
      l.Heure = creneau.Heure;
      l.Cellules = std::move(cellules);
      l.LignesSupplementaires = x;
      for (std::int32_t i = 0; i < x; ++i) suivante(0);
    }
    // Ends the band on a full page, which makes the next band begin on a new one.
    completer();
  }
}

void RemplirLignesConvocation(const std::vector<TConvocationImprimee>& convocations,
                              TLignesConvocationConseils& lignes) {
  const auto L = static_cast<std::uint32_t>(std::max(lignes.LignesParPage(), 1));
  // Texts are cut to 50 characters here, so callers may pass them at any length. Genre 2 is the
  // title, 3 the date and room lines, 4 the first row of a section on a page, 1 a further row and
  // 0 a blank.
  const auto ligne = [&](std::uint8_t genre, std::string libelle, std::string valeur,
                         std::string complement = {}) {
    TLigneConvocationConseil l;
    l.Compteur = lignes.Nombre() + 1;
    l.Genre = genre;
    l.Libelle = LignesImpression::Coupe(libelle, 50);
    l.Valeur = LignesImpression::Coupe(valeur, 50);
    l.Complement = LignesImpression::Coupe(complement, 50);
    lignes.Ajouter(std::move(l));
  };
  const auto blanc = [&] { ligne(0, {}, {}); };
  for (const TConvocationImprimee& c : convocations) {
    // The first page of a council gets the classes alone; on later pages the word for "continued"
    // follows in brackets.
    const auto enTete = [&](bool suite) {
      ligne(2, {},
            suite ? c.Classes + " (" + Traduire("FicImpConseilsListeSessionEtConseilSuite") + ")"
                  : c.Classes);
      blanc();
      ligne(3, {}, c.LigneDate);
      if (!c.Salles.empty())
        ligne(3, Traduire("FicImpConseilsListeSessionEtConseilSalle"), c.Salles);
      blanc();
    };
    // Before a section's row: a full page gets the heading again, and the
    // row then opens the page's part of the section.
    const auto verifier = [&] {
      if (lignes.Nombre() % L != 0) return false;
      enTete(true);
      return true;
    };
    // An empty section still adds its blank row. The label goes with each row, and the genre tells
    // a labelled first row (4) from a further one (1): in a section of three names broken by a
    // page after the second, the genres are 4, 1, 4.
    const auto section = [&](const char* cle, const std::vector<std::pair<std::string, std::string>>& v) {
      bool premier = true;
      for (const auto& [valeur, complement] : v) {
        const bool repete = verifier();
        ligne(premier || repete ? 4 : 1, Traduire(cle), valeur, complement);
        premier = false;
      }
      blanc();
    };
    const auto simples = [](const std::vector<std::string>& v) {
      std::vector<std::pair<std::string, std::string>> p;
      for (const std::string& s : v) p.emplace_back(s, std::string{});
      return p;
    };
    enTete(false);
    if (!c.President.empty()) {
      // The result can be ignored, because the president's row is of genre 4 whether or not a
      // heading was repeated.
      verifier();
      ligne(4, Traduire("FicImpConseilsListeSessionEtConseilPresident2Point"), c.President);
      blanc();
    }
    if (!c.ProfPrincipal.empty()) {
      const char* cle = "FicImpConseilsListeSessionEtConseilProfesseurPrincipal";
      ligne(4, Traduire(cle), c.ProfPrincipal);
      // The check runs while the arguments are evaluated, so a repeated heading is added before
      // this row takes its counter.
      if (!c.ProfPrincipal2.empty()) ligne(verifier() ? 4 : 1, Traduire(cle), c.ProfPrincipal2);
      blanc();
    }
    std::vector<std::pair<std::string, std::string>> professeurs;
    for (const auto& [nom, matieres] : c.Professeurs)
      professeurs.emplace_back(nom, matieres.empty() ? std::string{} : "  (" + matieres + ")");
    section("FicImpConseilsListeSessionEtConseilProfesseurs", professeurs);
    section("FicImpConseilsListeSessionEtConseilDelegues", simples(c.Delegues));
    section("FicImpConseilsListeSessionEtConseilParentsEleves", simples(c.Parents));
    section("FicImpConseilsListeSessionEtConseilAutres", simples(c.Autres));
    // Each council ends on a full page, so the heading of the next one opens a page and the modulo
    // test in `verifier` keeps working.
    lignes.CompleterPage();
    // The rows added to fill the page do not pass through `ligne`, which sets the counter, so the
    // whole set is numbered again from 1.
    for (std::uint32_t n = 1; n <= lignes.Nombre(); ++n) lignes[n].Compteur = n;
  }
}

std::uint32_t SessionImprimee() {
  // The table's current record follows whatever last walked the sessions
  // (a list repainted, a calculation): the window's choice decides.
  if (const std::uint32_t choisie = WinAffSessionConseil::SessionCourante()) {
    // A chosen session that can no longer be reached falls through to the table's current record.
    // On success the choice also becomes that current record.
    if (WinSessionConseil::Unite().AllerA(choisie)) return choisie;
  }
  return WinSessionConseil::Unite().NumeroCourant();
}

// Choice 1 takes the extracted councils of the session, 2 those of the session that are also in
// `selection`, and any other value the whole session. With choice 2 the session's order is kept,
// councils of other sessions drop out, and an empty selection gives an empty result.
std::vector<std::uint32_t> ConseilsAImprimer(std::uint8_t choix,
                                             const std::vector<std::uint32_t>& selection) {
  const std::uint32_t session = SessionImprimee();
  std::vector<std::uint32_t> v = WinConseilDeClasse::ListeConseilsDeSession(session);
  if (choix == 1) return WinConseilDeClasse::ListeConseilsExtraitsDeSession(session);
  if (choix == 2)
    std::erase_if(v, [&](std::uint32_t c) {
      return std::find(selection.begin(), selection.end(), c) == selection.end();
    });
  return v;
}

// Values 0 to 8 become the column codes "1" to "9", so 3 asks for "4"; from 9 on, the sort column
// of the council display is used. Keys are computed once per council before sorting, and equal
// keys keep the incoming order.
void TrierConseilsPourLaListe(std::vector<std::uint32_t>& conseils, std::uint8_t colonneTri) {
  const std::string colonne = colonneTri < 9 ? std::string(1, static_cast<char>('1' + colonneTri))
                                             : WinAffConseilDeClasse::ColonneTri();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cles;
  cles.reserve(conseils.size());
  for (const std::uint32_t c : conseils)
    cles.emplace_back(WinAffConseilDeClasse::ValeurTriConseil(c, colonne), c);
  std::stable_sort(cles.begin(), cles.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < cles.size(); ++i) conseils[i] = cles[i].second;
}

// Gathers what the list and the table need about one council. The two guards are there because
// reading moves the current council and course, which the caller may be relying on.
TConseilImprime DonneesConseil(std::uint32_t conseil, const TypeDomaineHebdomadaire& semaines) {
  namespace CC = WinConseilDeClasse;
  TConseilImprime d;
  TGardePosition gardeConseil(CC::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (!CC::Unite().AllerA(conseil)) return d;
  // Taken as a copy, as is the course below, so that later calls which move the tables cannot
  // change the values still to be read.
  const TConseilDeClasse k = *CC::Unite().Tampon();
  if (!WinCours::Unite().AllerA(k.Cours)) return d;
  const TCours c = *WinCours::Unite().Tampon();
  // Set only once both the council and its course have been found; on an early return the
  // structure keeps its initial values, by which a caller can tell.
  d.Conseil = conseil;
  d.CouleurConseil = k.CouleurConseil;
  std::uint8_t genres = 0;
  // The list prints the classes of the chosen weeks, while the table cells use the text for the
  // whole year taken just after. Both read the course made current above.
  d.Classes = WinAffMatiere::TexteClassesCours(genres, ", ", semaines);
  d.ClassesAnnee = WinAffMatiere::TexteClassesCours(genres, ", ", WinPeriode::AnneeComplete);
  d.Etat = c.Etat;
  d.Date = CC::DateConseil(conseil);
  d.Place = static_cast<std::uint32_t>(c.Place);
  d.Heure = CC::HeureDebutConseilEnTexte(conseil);
  d.Duree = CC::DureeConseilEnTexte(conseil);
  d.Salle = CC::SallesConseilEnTexte(conseil);
  d.ClotureNotes = k.ClotureNotes;
  // A president number whose record no longer exists is treated as no president at all.
  if (WinPresidentConseil::Unite().Existe(c.PresidentConseil)) {
    d.NumeroPresident = c.PresidentConseil;
    d.President = WinPresidentConseil::NomPresidentConseil(c.PresidentConseil);
  }
  d.ProfesseursAffiches = ProfesseursDuCoursCourant(semaines);
  d.ProfesseursLies = ProfesseursDuCoursCourant(WinPeriode::AnneeComplete);
  const std::uint32_t classe = CC::ClasseDuConseil(conseil);
  d.ProfPrincipal = WinClasse::ProfPrincipalClasse(classe);
  d.ProfPrincipal2 = WinClasse::ProfPrincipal2Classe(classe);
  return d;
}

std::string LibellePresident(std::uint32_t president) {
  if (!WinPresidentConseil::Unite().Existe(president)) return {};
  const std::uint32_t civilite = WinPresidentConseil::CivilitePresidentConseil(president);
  std::string t;
  if (WinCivilite::Unite().Existe(civilite))
    t = (WinCivilite::LibelleCivilite(civilite) + " ").substr(0, 6);
  return LignesImpression::Coupe(t + WinPresidentConseil::NomPresidentConseil(president), 36);
}

// Collects the texts of one council's convocation. Councils, courses and teachers are guarded
// since all three are moved here. If the council or its course is missing, the empty structure is
// returned.
TConvocationImprimee DonneesConvocation(std::uint32_t conseil,
                                        const TypeDomaineHebdomadaire& semaines,
                                        const TOptionsConseils& o) {
  namespace CC = WinConseilDeClasse;
  TConvocationImprimee d;
  TGardePosition gardeConseil(CC::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeProfesseur(WinProfesseur::Unite());
  if (!CC::Unite().AllerA(conseil)) return d;
  if (!WinCours::Unite().AllerA(CC::Unite().Tampon()->Cours)) return d;
  const TCours c = *WinCours::Unite().Tampon();
  std::uint8_t genres = 0;
  d.Classes = WinAffMatiere::TexteClassesCours(genres, ", ", semaines);
  // Without the day's name the date begins with its blank, as it always has.
  if (CC::DateConseil(conseil) > 0)
    d.LigneDate = Traduire("WinConstle") + " " +
                  CC::DateConseilEnTexte(conseil, std::string(o.DateAvecJour ? "dddd" : "") +
                                                      (o.DateChiffree ? " dd/mm/yyyy" : " dd mmmm yyyy")) +
                  " - ";
  // The line ends according to what is known: start and end give "de 17h00 à 18h00", a start alone
  // gives "à 17h00", and otherwise the duration is printed. Without a date only this part remains.
  const std::string debut = CC::HeureDebutConseilEnTexte(conseil);
  const std::string fin = CC::HeureFinConseilEnTexte(conseil);
  if (!debut.empty() && !fin.empty())
    d.LigneDate += Traduire("WinConstde") + " " + debut + " " + Traduire("WinConstA") + " " + fin;
  else if (!debut.empty())
    d.LigneDate += Traduire("WinConstA") + " " + debut;
  else
    d.LigneDate += Traduire("FicSaisieNumeriqueDuree") + " " + CC::DureeConseilEnTexte(conseil);
  d.Salles = CC::SallesConseilEnTexte(conseil);
  if (WinPresidentConseil::Unite().Existe(c.PresidentConseil)) {
    const std::uint32_t civilite = WinPresidentConseil::CivilitePresidentConseil(c.PresidentConseil);
    d.President = AvecCivilite(WinCivilite::Unite().Existe(civilite)
                                   ? WinCivilite::LibelleCivilite(civilite)
                                   : std::string{},
                               WinPresidentConseil::NomPresidentConseil(c.PresidentConseil));
  }
  const std::uint32_t classe = CC::ClasseDuConseil(conseil);
  // The name decides whether there is a main teacher; the printed text is then built from the
  // teacher's record in the chosen name format. A second main teacher is looked at only when there
  // is a first.
  if (!WinClasse::ProfPrincipalClasse(classe).empty()) {
    d.ProfPrincipal = WinProfesseur::LibelleProfesseur(
        WinClasse::Unite().Valeur(classe, &TClasse::ProfPrincipal), o.FormatNomProfesseur);
    if (!WinClasse::ProfPrincipal2Classe(classe).empty())
      d.ProfPrincipal2 = WinProfesseur::LibelleProfesseur(
          WinClasse::Unite().Valeur(classe, &TClasse::ProfPrincipal2), o.FormatNomProfesseur);
  }
  // The teachers in their names' order.
  std::vector<std::uint32_t> professeurs = ProfesseursDuCoursCourant(semaines);
  // Ranks in the names index are compared and not the texts, so the order is the one the teachers'
  // table itself keeps.
  void* h = WinProfesseur::Unite().Handle();
  std::sort(professeurs.begin(), professeurs.end(), [&](std::uint32_t a, std::uint32_t b) {
    return Xi::RangDe(h, a, WinProfesseur::IndexNoms) < Xi::RangDe(h, b, WinProfesseur::IndexNoms);
  });
  // The hours must be loaded before the loop, because the subjects of each teacher are asked for
  // there, and are released after it. Both calls depend on the same option, so that they stay
  // paired.
  if (o.ImprimerMatieres) WinPrLSp::RemplirHeuresEquipe(classe, 2, 0, 3);
  for (std::uint32_t p : professeurs) {
    // The label and the subjects are read from the current teacher, hence the move; a teacher who
    // is no longer a record is left out.
    if (!WinProfesseur::Unite().AllerA(p)) continue;
    d.Professeurs.emplace_back(WinProfesseur::LibelleProfesseurCourant(o.FormatNomProfesseur),
                               o.ImprimerMatieres ? WinPrLSp::MatieresDuProfesseurCourant()
                                                  : std::string{});
  }
  if (o.ImprimerMatieres) WinPrLSp::DetruireHeuresEquipe();
  // Sorts the convoked people by kind: 2 for pupil delegates, 3 for parents, 4 for other
  // participants. Other kinds, and people whose record no longer exists, are skipped. Pupil and
  // parent names are read from the current record, so those tables are moved under a guard.
  WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
    const TConvocationConseil& v = *WinConvocationConseil::Unite().Tampon();
    const std::uint32_t r = v.RessourceConvoquee;
    if (v.GenreConvoque == 2 && WinEleveConseil::Unite().Existe(r)) {
      TGardePosition g(WinEleveConseil::Unite());
      WinEleveConseil::Unite().AllerA(r);
      d.Delegues.push_back(WinEleveConseil::NomEleveConseilEnTexte());
    } else if (v.GenreConvoque == 3 && WinParentDEleveConseil::Unite().Existe(r)) {
      TGardePosition g(WinParentDEleveConseil::Unite());
      WinParentDEleveConseil::Unite().AllerA(r);
      d.Parents.push_back(AvecCivilite(WinParentDEleveConseil::CiviliteParentEnTexte(),
                                       WinParentDEleveConseil::NomParentEnTexte()));
    } else if (v.GenreConvoque == 4 && WinAutreParticipantConseil::Unite().Existe(r)) {
      const std::uint32_t civilite = WinAutreParticipantConseil::CiviliteAutreParticipantConseil(r);
      std::string t = AvecCivilite(WinCivilite::Unite().Existe(civilite)
                                       ? WinCivilite::LibelleCivilite(civilite)
                                       : std::string{},
                                   WinAutreParticipantConseil::NomAutreParticipantConseil(r));
      const std::string fonction = WinAutreParticipantConseil::FonctionAutreParticipantConseil(r);
      // Added before the cut to 50 characters, so with a long name it is the end of the function
      // that is lost.
      if (!fonction.empty()) t += " - " + fonction;
      d.Autres.push_back(LignesImpression::Coupe(t, 50));
    }
    return false;
  });
  return d;
}

// Uses 11 bytes, with the president count as 32 bits at offset 2. LireOptionsDuBloc reads the same
// offsets, so a field moved in one must move in the other.
void EcrireOptionsDansBloc(const TOptionsConseils& o, std::uint8_t* bloc) {
  bloc[0] = o.ChoixImpression;
  bloc[1] = o.UneListeParProf ? 1 : 0;
  OctetsFichier::Ecrire32(bloc + 2, static_cast<std::uint32_t>(o.NombrePresidentsParPage));
  bloc[6] = o.ImprimerMatieres ? 1 : 0;
  bloc[7] = o.ColonneTri;
  bloc[8] = o.DateChiffree ? 1 : 0;
  bloc[9] = o.DateAvecJour ? 1 : 0;
  bloc[10] = o.FormatNomProfesseur;
}

TOptionsConseils LireOptionsDuBloc(const std::uint8_t* bloc, const TypeVersion& versionFichier) {
  TOptionsConseils o;
  o.ChoixImpression = bloc[0];
  o.UneListeParProf = bloc[1] != 0;
  o.NombrePresidentsParPage = static_cast<std::int32_t>(OctetsFichier::Lire32(bloc + 2));
  o.ImprimerMatieres = bloc[6] != 0;
  o.ColonneTri = bloc[7];
  o.DateChiffree = bloc[8] != 0;
  o.DateAvecJour = bloc[9] != 0;
  o.FormatNomProfesseur = bloc[10];
  // The date and name options came with 12.0.7: older files hold other
  // bytes there.
  if (Version::EstAnterieure(versionFichier, {12, 0, 7})) {
    o.DateChiffree = true;
    o.DateAvecJour = false;
    o.FormatNomProfesseur = 9;
  }
  // The bytes are taken as they come, so this last step is what keeps an unknown choice or name
  // format from reaching the printing.
  return OptionsValides(o);
}

// `remplir` fills the table at a line height coefficient and returns its number of pages. One
// page, or three and more, stay at 1.8; only a table of exactly two pages is tried at 1.7, 1.6 and
// so on down to 1.0, and the first that fits on one page wins. Whole tenths are counted to avoid
// accumulated rounding.
double CoefficientTableau(const std::function<std::uint32_t(double coefficient)>& remplir) {
  constexpr int depart = 18;
  if (remplir(depart / 10.0) != 2) return depart / 10.0;
  for (int k = depart - 1; k >= 10; --k)
    if (remplir(k / 10.0) == 1) return k / 10.0;
  // None fitted, so the table is filled again at 1.8: the rows left by the last trial belong to
  // 1.0 and would not match the coefficient returned.
  remplir(depart / 10.0);
  return depart / 10.0;
}

// Returns false and leaves the widths untouched when there is no president column or no way to
// measure. Otherwise W1 is the date column, W2 the hour column and W3 each president column.
bool LargeursTableau(const TLignesTableauConseils& lignes, std::int32_t presidents,
                     const TMesureTexte& mesure, std::int32_t imprimable, TLargeursTableau& l) {
  if (presidents <= 0 || !mesure) return false;
  const auto largeur = [&](const std::string& t) {
    return static_cast<std::int32_t>(std::ceil(mesure("X" + t + "X")));
  };
  // The longest text is chosen by its number of bytes and only that one is measured. Slot rows
  // alone are looked at, as the other rows merely carry a date on.
  const auto plusLongue = [&](bool courte) {
    std::string p;
    for (const TLigneTableauConseil& x : lignes.Lignes()) {
      if (x.Genre != 1) continue;
      const std::string& d = courte ? x.DateCourte : x.DateLongue;
      if (d.size() > p.size()) p = d;
    }
    return p;
  };
  std::string president = Traduire("FicImpConseilsListeSessionEtConseilPresident");
  for (const TLigneTableauConseil& x : lignes.Lignes())
    if (x.Genre == 4)
      for (const std::vector<std::string>& c : x.Cellules)
        if (!c.empty() && c.front() != HorsTableau && c.front().size() > president.size())
          president = c.front();
  l = {};
  // From 4 presidents on, short dates are used at once; below that only if the names do not fit.
  // With 1000 printable, W1 200 and W2 60, three presidents get 740 / 3 = 246 each; if a name
  // needs 300, short dates of width 120 raise this to 820 / 3 = 273.
  l.DatesCourtes = presidents >= 4;
  l.W1 = largeur(plusLongue(l.DatesCourtes));
  l.W2 = largeur("99h99");
  l.W3 = largeur(president);
  std::int32_t a = imprimable - l.W1 - l.W2;
  if (presidents < 4 && a / presidents < l.W3) {
    l.DatesCourtes = true;
    l.W1 = largeur(plusLongue(true));
    a = imprimable - l.W1 - l.W2;
  }
  // A lone president does not take all the room: with 740 left and a name of 300 the column is
  // 493, two thirds, and with a name of 600 it is 600. It is cut to the room left if even the name
  // does not fit.
  if (presidents == 1)
    l.W3 = a < l.W3 ? a : std::max(a * 2 / 3, l.W3);
  else
    l.W3 = a / presidents;
  return true;
}

// The report does the measuring: the text is stored, the recalculation sets its width, and that
// width is returned. The report is held by reference, so the function must not outlive it.
TMesureTexte MesureDuReport(TQRVCLReport& report) {
  return [&report](const std::string& t) {
    report.TexteAMesurer = t;
    report.CalculerLignesParPage();
    return report.LargeurTexteMesure;
  };
}

bool PreparerLignesTableau(TQRVCLReport& report, const std::vector<TConseilImprime>& conseils,
                           const TOptionsConseils& o, TLignesTableauConseils& lignes,
                           TLargeursTableau& largeurs) {
  // The returned coefficient is not needed: the last call made by CoefficientTableau leaves both
  // the report's line height and `lignes` in the state retained.
  CoefficientTableau([&](double coefficient) -> std::uint32_t {
    report.CoeffHauteurLigne = coefficient;
    report.CalculerLignesParPage();
    const std::uint32_t L = std::max<std::uint32_t>(report.LignesParPage, 1);
    // Rebuilt at each trial, because the number of rows per page changes with the coefficient and
    // the rows are laid out for one page size.
    lignes = TLignesTableauConseils(static_cast<int>(L));
    RemplirLignesTableau(conseils, o, &LibellePresident, lignes);
    // Rounded up to whole pages: 41 rows at 20 per page count as 3.
    return (lignes.Nombre() + L - 1) / L;
  });
  const auto imprimable = static_cast<std::int32_t>(WinImpListeColonneImpression::Arrondi(
      report.LargeurPage() - (report.MargeGauche + report.MargeDroite) * 10));
  return LargeursTableau(lignes, NombreColonnesPresidents(conseils, o), MesureDuReport(report),
                         imprimable, largeurs);
}

// The order matters: texts first, then the store, its default columns and their titles, and only
// then the user settings section, whose callbacks work on that store.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  CreerColonnesConseil();
  CreerColonnesConseilParDefaut();
  TitrerColonnesConseil();
  options = {};
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::ImpConseilsSessions,
      {[](std::istream& f) { return LireColonnesConseil(&f, WinParametreUtilisateur::VersionLue()); },
       [](std::ostream& f) { return EcrireColonnesConseil(&f); },
       [] {
         // Run when the settings have to go back to their defaults: titles are refreshed, then
         // bits, ranks and widths are restored in the existing records.
         TitrerColonnesConseil();
         ReinitialiserColonnesConseil();
       }});
}

void Finaliser() {
  // The callbacks are removed before the store is destroyed, so that saving or reading the
  // settings afterwards cannot reach it.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ImpConseilsSessions,
                                          {});
  DetruireColonnesConseil();
}

}  // namespace zem::WinImpConseilsListeSessionEtConseil
