/*
 * Keeps the lines of a selection pop-up in an indexed Xi table, with the settings and tolerated
 * constraint codes of each genre of selection, and converts between rows on screen and records.
 * Preparer sets the flags of one use, then Remplir empties the store and has RemplirListe fill it.
 * Rows are reached through AllerALaLigne, and the choice methods then rewrite the marks
 * Choisissable, Affichee and Conforme of the stored lines. All access to the store goes through
 * one record buffer, so moving or searching changes what Ligne() returns. The settings and the
 * current selection are static and outlive a pop-up.
 */
#include "ui/menu/WinSelec.h"

#include <algorithm>
#include <cstring>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "ui/courses/WinEdite.h"

namespace zem {

// ---- The store of the lines

namespace {

constexpr std::uint32_t Decalage(const void* champ, const void* base) {
  return static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(champ) -
                                    static_cast<const std::uint8_t*>(base));
}

}  // namespace

TStockSelection::TStockSelection() { Creer(); }

TStockSelection::~TStockSelection() { Xi::Detruire(handle_); }

// Builds an empty table, after destroying the previous one; Vider relies on this to empty the
// store. A failed creation leaves handle_ null, which the methods below test before they insert,
// move or search.
void TStockSelection::Creer() {
  Xi::Detruire(handle_);
  handle_ = nullptr;
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(TLigneSelection), 5);
  if (!h) return;
  // The handle points to the record buffer itself, so each segment is declared with the address of
  // a field inside it. Any reference to a line obtained through the handle dies when the table is
  // created again.
  auto* l = static_cast<TLigneSelection*>(h);
  using namespace Comparai;
  const auto segment = [h](std::uint32_t index, std::uint32_t n, const auto& champ,
                           TComparateur comparateur) {
    Xi::DefinirSegment(h, index, n, &champ, sizeof(champ), comparateur);
  };
  Xi::DefinirIndex(h, IndexListe, 7, true);
  // Shown lines sort before hidden ones, so ranks 1 to the number of shown lines are exactly the
  // rows on screen. The calendar index starts with the same segment for the same reason.
  segment(1, 1, l->Affichee, ComparaisonBooleensInverses);
  segment(1, 2, l->Cle1, ComparaisonEntiers);
  segment(1, 3, l->Cle2, ComparaisonEntiers);
  segment(1, 4, l->Cle3, ComparaisonEntiers);
  segment(1, 5, l->Genre, ComparaisonCaracteres);
  segment(1, 6, l->Numero, ComparaisonCardinaux);
  segment(1, 7, l->Valeur, ComparaisonCardinaux);
  Xi::DefinirIndex(h, IndexRessource, 3, false);
  segment(2, 1, l->Genre, ComparaisonCaracteres);
  segment(2, 2, l->Numero, ComparaisonCardinaux);
  segment(2, 3, l->EstClasse, ComparaisonBooleens);
  Xi::DefinirIndex(h, IndexCles, 3, false);
  segment(3, 1, l->Cle1, ComparaisonEntiers);
  segment(3, 2, l->Cle2, ComparaisonEntiers);
  segment(3, 3, l->Cle3, ComparaisonEntiers);
  Xi::DefinirIndex(h, IndexConforme, 1, false);
  segment(4, 1, l->Conforme, ComparaisonCaracteres);
  Xi::DefinirIndex(h, IndexCalendrier, 8, false);
  segment(5, 1, l->Affichee, ComparaisonBooleensInverses);
  segment(5, 2, l->Calendrier, ComparaisonCardinaux);
  segment(5, 3, l->Cle1, ComparaisonEntiers);
  segment(5, 4, l->Cle2, ComparaisonEntiers);
  segment(5, 5, l->Cle3, ComparaisonEntiers);
  segment(5, 6, l->Genre, ComparaisonCaracteres);
  segment(5, 7, l->Numero, ComparaisonCardinaux);
  segment(5, 8, l->Valeur, ComparaisonCardinaux);
  handle_ = h;
}

// The returned reference is the shared buffer, not a stored line: its content changes with the
// next move or search. Copy it to keep a line, and call Reecrire to store a change made in it.
TLigneSelection& TStockSelection::Ligne() const { return *static_cast<TLigneSelection*>(handle_); }

void TStockSelection::Vider() { Creer(); }

bool TStockSelection::Inserer(const TLigneSelection& ligne) {
  if (!handle_) return false;
  Ligne() = ligne;
  return Xi::Inserer(handle_);
}

// Stores the buffer over the current record, so the store must still be positioned on the line
// that was changed.
bool TStockSelection::Reecrire() { return handle_ && Xi::Modifier(handle_); }

std::uint32_t TStockSelection::Nombre() const { return Xi::NombreArticles(handle_); }

bool TStockSelection::AllerAuRang(std::uint32_t index, std::uint32_t rang) {
  return handle_ && rang != 0 && Xi::AllerAuRang(handle_, index, rang);
}

// Gives 0 when no record is current, which callers treat as "no row".
std::uint32_t TStockSelection::RangCourant(std::uint32_t index) {
  return handle_ && Xi::NumeroCourant(handle_) != 0 ? Xi::RangCourant(handle_, index) : 0;
}

// The buffer is cleared and reused as the search key, so the line that was in it is lost even when
// nothing is found. On success the line found is current and loaded. The three fields are needed
// together because a class line and another line can share genre and number.
bool TStockSelection::Chercher(std::uint8_t genre, std::uint32_t numero, bool estClasse) {
  if (!handle_) return false;
  TLigneSelection& l = Ligne();
  l = {};
  l.Genre = genre;
  l.Numero = numero;
  l.EstClasse = estClasse;
  Xi::Chercher(handle_, IndexRessource);
  return Xi::Statut == 1;
}

// Runs the action on each line until it returns true, and tells whether it did. The previous
// position is restored even after such a stop, so the line that stopped the run must be noted by
// the action itself.
bool TStockSelection::Parcourir(std::uint32_t index,
                                const std::function<bool(TLigneSelection& ligne)>& action) {
  if (!handle_ || !action) return false;
  const std::uint32_t courant = Xi::NumeroCourant(handle_);
  // The record numbers are gathered before any action runs. An action may rewrite a field of the
  // index being followed, such as Affichee, and moving with Suivant at the same time could then
  // skip a line or meet it twice.
  std::vector<std::uint32_t> numeros;
  for (bool ok = Xi::Premier(handle_, index); ok; ok = Xi::Suivant(handle_, index))
    numeros.push_back(Xi::NumeroCourant(handle_));
  bool fin = false;
  for (const std::uint32_t n : numeros)
    if (Xi::AllerA(handle_, n) && action(Ligne())) {
      fin = true;
      break;
    }
  if (courant != 0) Xi::AllerA(handle_, courant);
  return fin;
}

// Returns copies, hidden lines included, and puts the current record back, so the counting methods
// can call it without disturbing the position.
std::vector<TLigneSelection> TStockSelection::Lignes(std::uint32_t index) const {
  std::vector<TLigneSelection> r;
  if (!handle_) return r;
  const std::uint32_t courant = Xi::NumeroCourant(handle_);
  for (bool ok = Xi::Premier(handle_, index); ok; ok = Xi::Suivant(handle_, index))
    r.push_back(Ligne());
  if (courant != 0) Xi::AllerA(handle_, courant);
  return r;
}

namespace WinSelec {

namespace {

std::array<TReglagesSelection, NombreGenresSelection>& Reglages() {
  static std::array<TReglagesSelection, NombreGenresSelection> r{};
  return r;
}

TSelection*& CouranteVar() {
  static TSelection* courante = nullptr;
  return courante;
}

TContraintes Intervalles(std::initializer_list<std::pair<int, int>> intervalles) {
  TContraintes c;
  for (const auto& [a, b] : intervalles) c += TContraintes::Intervalle(a, b);
  return c;
}

bool AvecLimitePoids() {
  const TypeInfosBase& i = WinPreference::InfosBaseCourante();
  return i.LimitePoidsMatin != 0 || i.LimitePoidsJournee != 0 || i.LimitePoidsApresMidi != 0;
}
bool AvecDemiPension() { return WinPreference::InfosBaseCourante().DemiPension.DemiPension != 0; }
bool AvecSitesDistants() { return WinParametreEtablissementSites::SitesEnService(); }

// The codes the base does not offer.
TContraintes CodesNonOfferts(bool poids) {
  // Demi-pension codes go out when the base has none, site codes when no distant site is in
  // service, and 33 to 36 when no weight limit is set; the last test is made only when the caller
  // asks for it.
  TContraintes c;
  if (!AvecDemiPension()) c += Intervalles({{40, 41}});
  if (!AvecSitesDistants()) c += Intervalles({{37, 39}});
  if (poids && !AvecLimitePoids()) c += Intervalles({{33, 36}});
  return c;
}

using TChoix = std::array<std::array<std::uint8_t, 7>, 6>;

TContraintes DeOctets(const std::array<std::uint8_t, 7>& o) {
  TContraintes c;
  std::memcpy(c.Octets.data(), o.data(), 7);
  return c;
}
std::array<std::uint8_t, 7> VersOctets(const TContraintes& c) {
  std::array<std::uint8_t, 7> o{};
  std::memcpy(o.data(), c.Octets.data(), 7);
  return o;
}

// Takes out of each of the six rows the codes the base does not offer, weight codes included,
// whatever the genre of the row.
void Nettoyer(TChoix& choix) {
  const TContraintes retirer = CodesNonOfferts(true);
  for (auto& o : choix) o = VersOctets(DeOctets(o) - retirer);
}

// Each box carries a single code as its tag; CodesDeLaCase widens it to the whole range the box
// stands for, for instance 33 to 33..36.
const TCaseContrainte Cases[] = {
    {"CheckBoxIndispo", 44}, {"CheckBoxIndispoSouple", 30}, {"CheckBoxMH", 4},
    {"CheckBoxPG", 12},      {"CheckBoxDJ", 13},           {"CheckBoxMatiere", 14},
    {"CheckBoxPP", 33},      {"CheckBoxDP", 40},           {"CheckBoxSite", 37},
};

}  // namespace

// Several selections share one genre of resource: the four teacher lists give teachers. Any value
// not named here gives classes, so a caller handling subjects has to test that genre before
// calling.
std::uint8_t GenreDeLaSelection(std::uint8_t genreSelection) {
  switch (genreSelection) {
    case Professeurs:
    case ProfesseursExtraction:
    case ProfesseursRencontres:
    case Remplacants:
      return OctetDe(TGenreRessource::Professeur);
    case Groupes:
      return OctetDe(TGenreRessource::Groupe);
    case Parties:
      return OctetDe(TGenreRessource::PartieDeClasse);
    case Salles:
      return OctetDe(TGenreRessource::Salle);
    default:
      return OctetDe(TGenreRessource::Classe);
  }
}

// Resource genres 0 to 4 become selections 2 to 6; a greater one gives 0.
std::uint8_t SelectionDuGenre(std::uint8_t genre) {
  return genre <= 4 ? static_cast<std::uint8_t>(genre + 2) : 0;
}

std::array<TReglagesSelection, NombreGenresSelection>& ReglagesSelection() { return Reglages(); }

void ReinitialiserReglages() {
  auto& r = Reglages();
  // Everything is cleared first, so an option not set below is off after a reset. Clearing later
  // would undo the defaults.
  r = {};
  for (const std::size_t g : {1u, 2u, 3u, 4u, 6u, 7u, 8u}) r[g][OptionExtraitVisible] = 1;
  r[Ponderations][OptionSTSTous] = 1;
  r[Modalites][OptionModaliteTous] = 1;
  r[Modalites][OptionCoEnseignement] = 0;
  for (std::size_t g = 2; g <= 6; ++g) r[g][OptionToutePeriode] = 1;
  for (const std::size_t g : {2u, 3u, 4u, 6u, 7u}) r[g][OptionExtraits] = 1;
  r[Remplacants][OptionRemplacement] = 1;
  r[CorrespondanceGEP][OptionCorrespondance] = 1;
  r[Libre][OptionSelection] = 1;
}

// Selections 2 to 7 are stored in rows 0 to 5 of the user's parameters, so selection 4 reads row
// 2. Other genres have no row: they read the default set, and DefinirContraintesTolerees ignores a
// change for them.
TContraintes ContraintesTolerees(std::uint8_t genreSelection) {
  if (genreSelection < 2 || genreSelection > 7) return ContraintesParDefaut;
  return DeOctets(
      WinParametreUtilisateur::Parametres().ChoixContraintes[genreSelection - 2u]);
}

void DefinirContraintesTolerees(std::uint8_t genreSelection, const TContraintes& contraintes) {
  if (genreSelection < 2 || genreSelection > 7) return;
  WinParametreUtilisateur::Parametres().ChoixContraintes[genreSelection - 2u] =
      VersOctets(contraintes);
}

void ReinitialiserContraintesTolerees() {
  for (std::uint8_t g = 2; g <= 7; ++g) DefinirContraintesTolerees(g, ContraintesParDefaut);
}

// The codes that have a meaning for each genre, before looking at what the base offers. A genre
// not named has none, which also empties what CodesDeLaCase returns for it.
TContraintes ContraintesApplicables(std::uint8_t genreSelection) {
  switch (genreSelection) {
    case Professeurs:
      return Intervalles({{0, 0}, {2, 2}, {4, 13}, {30, 30}, {37, 41}, {44, 44}, {52, 52}});
    case Groupes:
      return Intervalles({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {37, 41}, {44, 44}, {52, 52}});
    case Classes:
    case Composantes:
      return Intervalles(
          {{0, 0}, {2, 2}, {4, 11}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {52, 52}});
    case Parties:
      return Intervalles({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {52, 52}});
    case Salles:
      return Intervalles({{0, 0}, {2, 2}, {31, 31}, {44, 44}, {52, 52}});
    default:
      return {};
  }
}

TContraintes ContraintesAffichables(std::uint8_t genreSelection) {
  if (genreSelection == Salles) return ContraintesApplicables(Salles);
  // Only these three genres have codes 33 to 36 among their applicable ones, so the weight limits
  // need not be read for the others.
  const bool poids =
      genreSelection == Classes || genreSelection == Parties || genreSelection == Composantes;
  return ContraintesApplicables(genreSelection) - CodesNonOfferts(poids);
}

void NettoyerContraintesTolerees() { Nettoyer(WinParametreUtilisateur::Parametres().ChoixContraintes); }

bool LireBlocContraintes(std::span<const std::uint8_t> bloc) {
  // Six rows of seven octets make 42. A shorter block is refused before anything is written, and
  // octets after the 42nd are ignored.
  if (bloc.size() < 42) return false;
  TChoix& choix = WinParametreUtilisateur::Parametres().ChoixContraintes;
  for (std::size_t i = 0; i < 6; ++i) std::memcpy(choix[i].data(), bloc.data() + 7 * i, 7);
  // A block saved under other settings of the base may hold codes no longer offered, so the rows
  // are cleaned as soon as they are read.
  Nettoyer(choix);
  return true;
}

std::span<const TCaseContrainte> CasesContraintes() { return Cases; }

std::uint8_t CodeIndispoSouple(std::uint8_t genreSelection) {
  switch (genreSelection) {
    case Professeurs:
      return 30;
    case Salles:
      return 31;
    case Groupes:
    case Classes:
    case Parties:
    case Composantes:
      return 29;
    default:
      return 30;
  }
}

// Gives the codes one box switches for a genre, restricted to the applicable ones. The result can
// be empty: tag 4 widens to 4..11, none of which applies to groups.
TContraintes CodesDeLaCase(std::uint8_t tag, std::uint8_t genreSelection) {
  TContraintes c;
  switch (tag) {
    // The three tags are the same box seen from different genres, so the genre decides the code:
    // tag 30 on a room list gives 31, and on a class list 29.
    case 29:
    case 30:
    case 31:
      c.Inclure(CodeIndispoSouple(genreSelection));
      break;
    case 4:
      c = Intervalles({{4, 11}});
      break;
    case 14:
      c = genreSelection == Professeurs || genreSelection == Salles
              ? Intervalles({{14, 14}})
              : Intervalles({{14, 19}, {21, 28}});
      break;
    case 33:
      c = Intervalles({{33, 36}});
      break;
    case 40:
      c = Intervalles({{40, 41}});
      break;
    case 37:
      c = Intervalles({{37, 39}});
      break;
    default:
      c.Inclure(tag);
      break;
  }
  return c * ContraintesApplicables(genreSelection);
}

bool CaseCochee(std::uint8_t tag, std::uint8_t genreSelection, const TContraintes& tolerees) {
  // The subject box looks at 14 to 19 only, for any genre; codes 21 to 28, which CodesDeLaCase
  // adds for classes, groups and parts, do not tick it.
  if (tag == 14) return !(tolerees * Intervalles({{14, 19}})).Vide();
  TContraintes codes = CodesDeLaCase(tag, genreSelection);
  // A box with no applicable code is judged on its own tag, so tag 4 on a group list is ticked
  // when code 4 is tolerated. Tags 29 to 31 are left out of this and stay unticked when nothing
  // applies.
  if (codes.Vide() && tag != 29 && tag != 30 && tag != 31) codes.Inclure(tag);
  return !(tolerees * codes).Vide();
}

// Codes 0, 2 and 52 must all be present for a set to count as constrained; a set lacking one of
// them is treated like the default set.
bool SansContraintes(const TContraintes& tolerees) {
  return tolerees == ContraintesParDefaut || !tolerees.Contient(0) || !tolerees.Contient(2) ||
         !tolerees.Contient(52);
}

// Keeps the order of the tags below, which is the order of the rows. With everything offered,
// classes get 4, 14, 33, 40 and 37, as 12 and 13 do not apply to them; rooms get no row.
std::vector<std::uint8_t> LignesPanneauDetaille(std::uint8_t genreSelection) {
  std::vector<std::uint8_t> lignes;
  const TContraintes affichables = ContraintesAffichables(genreSelection);
  for (const std::uint8_t tag : std::array<std::uint8_t, 7>{4, 12, 13, 14, 33, 40, 37})
    if (!(CodesDeLaCase(tag, genreSelection) * affichables).Vide()) lignes.push_back(tag);
  return lignes;
}

// The base height holds up to three rows and each further row adds 18, so five rows give 62 + 18 *
// 2 = 98.
int HauteurPanneauDetaille(std::size_t lignes) {
  return 62 + 18 * static_cast<int>(lignes > 3 ? lignes - 3 : 0);
}

std::uint8_t Contexte() { return WinRubri::ContexteRecherche; }

bool EnCreation() {
  const std::uint8_t c = Contexte();
  return c == ContexteCreation || c == ContexteCreation2;
}

TSelection* Courante() { return CouranteVar(); }
void DefinirCourante(TSelection* selection) { CouranteVar() = selection; }

// The sort key is the rank of the name times 100, which leaves room between two ranks. A teacher
// with several occurrences gets 150, between rank 1 (100) and rank 2 (200), whatever his own name.
std::int32_t CleDeNom(std::uint8_t genre, std::uint32_t numero) {
  const TGenreRessource g = GenreDe(genre);
  if (g == TGenreRessource::Professeur && WinRessource::NombreDOccurencesRessource(g, numero) > 1)
    return 150;
  return static_cast<std::int32_t>(WinRessource::RangRessource(g, numero) * 100);
}

// A line ready to insert, shown and selectable, with one free occurrence. The fields not set here
// are zero, so the caller marks class lines, partitions and calendars itself.
TLigneSelection LigneRessource(std::uint8_t genre, std::uint32_t numero) {
  TLigneSelection l{};
  l.Selectionnable = true;
  l.Choisissable = 1;
  l.Affichee = true;
  l.Genre = genre;
  l.Numero = numero;
  l.Cle1 = CleDeNom(genre, numero);
  l.Valide = true;
  l.NombreLibre = 1;
  l.Occurrences = 1;
  return l;
}

void Initialiser() {
  Crochets::Declarer("WinSelec::Services", "zem_ui_menu", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, RessourceRemplacee),
                         ZEM_CROCHET_PROVISOIRE(TServices, OccurrencesLibresSalle),
                         ZEM_CROCHET_PROVISOIRE(TServices, SitesIncompatibles),
                         ZEM_CROCHET(TServices, RemplirRemplacants, "FicGrAbs"),
                         ZEM_CROCHET(TServices, RemplirRencontres, "FicChoixRessourcesRencontre"),
                         ZEM_CROCHET_PROVISOIRE(TServices, RemplirConseils),
                         ZEM_CROCHET_PROVISOIRE(TServices, AvecMEF),
                         ZEM_CROCHET_PROVISOIRE(TServices, CoEnseignementPermis),
                     });
  // Hooks filled before this point are lost, so other units must plug theirs in after Initialiser.
  Services = {};
  ReinitialiserReglages();
  CouranteVar() = nullptr;
  // The user's parameters reach the default set and the cleaning through these hooks; Finaliser
  // clears them again so that they are not called after shutdown.
  WinParametreUtilisateur::Services.ChoixContraintesParDefaut = [](TChoix& choix) {
    for (auto& o : choix) o = VersOctets(ContraintesParDefaut);
  };
  WinParametreUtilisateur::Services.NettoyerChoixContraintes = &Nettoyer;
  ReinitialiserContraintesTolerees();
  WinEdite::Services.ConflitRessourceCours = &ConflitRessourceCours;
}

void Finaliser() {
  Services = {};
  CouranteVar() = nullptr;
  OublierMoteur();
  WinParametreUtilisateur::Services.ChoixContraintesParDefaut = nullptr;
  WinParametreUtilisateur::Services.NettoyerChoixContraintes = nullptr;
  WinEdite::Services.ConflitRessourceCours = nullptr;
}

}  // namespace WinSelec

// ---- One use of the pop-up

TSelection::TSelection() = default;
TSelection::~TSelection() {
  // The current selection is a plain pointer without ownership, so it is cleared here to avoid
  // leaving it on a destroyed object. Another selection made current meanwhile is left in place.
  if (WinSelec::Courante() == this) WinSelec::DefinirCourante(nullptr);
}

const TReglagesSelection& TSelection::Reglages() const {
  // A genre out of range falls back on entry 0, so the index stays inside the array. The entry is
  // shared by all selections of that genre: a change made through one is seen by the next.
  return WinSelec::ReglagesSelection()[Genre < NombreGenresSelection ? Genre : 0];
}
TReglagesSelection& TSelection::Reglages() {
  return WinSelec::ReglagesSelection()[Genre < NombreGenresSelection ? Genre : 0];
}

// Starts a new use of the same object: the choices of the previous one are dropped and the list is
// filled last, once the genre and the flags are set. An unknown genre becomes Libre, whose list
// stays empty.
void TSelection::Preparer(std::uint8_t genre, std::uint8_t objet, bool avecLigneParDefaut,
                          bool relatif, bool avecNouveau) {
  Genre = genre < NombreGenresSelection ? genre : WinSelec::Libre;
  RelatifALaSelection = relatif;
  Objet = objet;
  AvecNouveau = avecNouveau;
  AvecLigneParDefaut = avecLigneParDefaut;
  RessourcesChoisies.clear();
  Groupe = 0;
  CoursDuGroupe.clear();
  // The MEF conformity of the subjects, classes and parts (none without MEF).
  const bool mef = relatif && WinSelec::Contexte() != WinSelec::ContexteExtraction &&
                   WinSelec::Services.AvecMEF && WinSelec::Services.AvecMEF();
  // These options are written into the shared settings of the three genres, whichever genre is
  // being opened, so opening a list that is not relative to the selection turns them off for all
  // three.
  for (const std::uint8_t g : {WinSelec::Matieres, WinSelec::Classes, WinSelec::Parties}) {
    WinSelec::ReglagesSelection()[g][WinSelec::OptionMEFVisible] = mef;
    WinSelec::ReglagesSelection()[g][WinSelec::OptionMEFActive] = mef;
  }
  // The constraint panels: for one placed teaching course of the selection.
  AvecChoixContraintes = Genre == WinSelec::Composantes;
  const TListeNumeros& cours = WinRubri::SelectionCourante().Cours;
  const std::uint8_t contexte = WinSelec::Contexte();
  // With exactly one course selected, the test below replaces the value set above, even for
  // Composantes, and a course that cannot be read gives false. With no course or several,
  // Composantes keeps its panels and the other genres have none.
  if (relatif && WinAffichage::GroupeDeTravailCourant != 7 && cours.Nombre == 1) {
    TCours c{};
    AvecChoixContraintes = WinCours::Unite().CopierArticle(cours.Valeur(1), &c) &&
                           c.StatutCours == WinCours::Enseignement && WinCours::EstPlace(c.Etat) &&
                           contexte != WinSelec::ContexteCreation &&
                           contexte != WinSelec::ContexteExtraction;
  }
  if (Genre == WinSelec::Remplacants) LegendeVisible = false;
  Remplir();
}

void TSelection::Remplir() {
  stock_.Vider();
  if (Genre != WinSelec::Libre) WinSelec::RemplirListe(*this);
}

void TSelection::Rafraichir() { Remplir(); }

std::uint32_t TSelection::NombreLignesAffichees() {
  std::uint32_t n = 0;
  for (const TLigneSelection& l : stock_.Lignes())
    if (l.Affichee) ++n;
  return n;
}

namespace {

// The shown lines of each calendar rank (0, 1, 2; beyond 2 counts as 2).
std::array<std::uint32_t, 3> LignesParCalendrier(TStockSelection& stock) {
  std::array<std::uint32_t, 3> n{};
  for (const TLigneSelection& l : stock.Lignes())
    if (l.Affichee) ++n[std::min<std::uint32_t>(l.Calendrier, 2)];
  return n;
}

}  // namespace

// Headers exist only for these genres, with at least two calendars and at least one shown line
// that has a calendar. Otherwise rows and ranks of the list index are the same numbers.
bool TSelection::ParCalendrier() {
  if (Genre != WinSelec::Groupes && Genre != WinSelec::Classes && Genre != WinSelec::Parties &&
      Genre != WinSelec::Composantes)
    return false;
  if (WinCalendrier::NombreDeCalendriers() < 2) return false;
  const auto n = LignesParCalendrier(stock_);
  return n[1] + n[2] > 0;
}

std::uint32_t TSelection::NombreEntetes() {
  if (!ParCalendrier()) return 0;
  const auto n = LignesParCalendrier(stock_);
  return (n[1] > 0 ? 1u : 0u) + (n[2] > 0 ? 1u : 0u);
}

std::uint32_t TSelection::NombreLignesListe() { return NombreLignesAffichees() + NombreEntetes(); }

// Rows are the lines without calendar, then each non-empty calendar under its header. With 2, 3
// and 4 lines, the headers are at row 3 and at row 2 + (3 + 1) + 1 = 7, of 11 rows.
bool TSelection::EstEntete(std::uint32_t ligne) {
  if (!ParCalendrier()) return false;
  const auto n = LignesParCalendrier(stock_);
  const std::uint32_t premiere = n[0] + 1;
  if (n[1] > 0 && ligne == premiere) return true;
  const std::uint32_t seconde = n[0] + (n[1] > 0 ? n[1] + 1 : 0) + 1;
  return n[2] > 0 && ligne == seconde;
}

std::uint32_t TSelection::CalendrierDeLEntete(std::uint32_t ligne) {
  if (!EstEntete(ligne)) return 0;
  // The first header is that of the first calendar unless it has no line.
  const auto n = LignesParCalendrier(stock_);
  return n[1] > 0 && ligne == n[0] + 1 ? 1u : 2u;
}

// Makes the line of a row current in the store. Row 0 and header rows are refused, as no record
// stands behind them.
bool TSelection::AllerALaLigne(std::uint32_t ligne) {
  if (ligne == 0) return false;
  if (!ParCalendrier()) return stock_.AllerAuRang(TStockSelection::IndexListe, ligne);
  if (EstEntete(ligne)) return false;
  // Rows: the lines without calendar, then each calendar under its header.
  const auto n = LignesParCalendrier(stock_);
  const std::uint32_t h1 = n[1] > 0 ? 1 : 0, h2 = n[2] > 0 ? 1 : 0;
  std::uint32_t rang = ligne;
  // The headers above the row are subtracted to get the rank. With 2, 3 and 4 lines, row 5 is
  // under the first header and gives rank 4, and row 8 is under both and gives rank 6.
  if (ligne > n[0]) rang = ligne <= n[0] + h1 + n[1] ? ligne - h1 : ligne - h1 - h2;
  return stock_.AllerAuRang(TStockSelection::IndexCalendrier, rang);
}

// The inverse of AllerALaLigne: with 2, 3 and 4 lines, rank 4 gives row 5 and rank 6 gives row 8.
// Hidden lines rank after the shown ones, so the result is a real row only for a shown line.
std::uint32_t TSelection::LigneDeLArticleCourant() {
  if (!ParCalendrier()) return stock_.RangCourant(TStockSelection::IndexListe);
  const std::uint32_t rang = stock_.RangCourant(TStockSelection::IndexCalendrier);
  if (rang == 0) return 0;
  const auto n = LignesParCalendrier(stock_);
  if (rang <= n[0]) return rang;
  if (n[1] > 0 && rang <= n[0] + n[1]) return rang + 1;
  return rang + (n[1] > 0 ? 1 : 0) + (n[2] > 0 ? 1 : 0);
}

// Returns a copy, and also leaves the line current in the store, which BasculerPartie uses to
// rewrite it.
std::optional<TLigneSelection> TSelection::LigneDe(std::uint32_t ligne) {
  if (!AllerALaLigne(ligne)) return std::nullopt;
  return stock_.Ligne();
}

namespace {

// The first record of a table whose name comes at or after the text, in the
// order of its index of names (0 when none): the search key is the text in
// the first field of that index, the other fields empty.
std::uint32_t PremierDeNomAuMoins(TUniteTable& u, std::uint32_t indexNoms, std::string_view texte,
                                  std::size_t longueur) {
  void* h = u.Handle();
  if (!h) return 0;
  const TIndexTable* index = nullptr;
  for (const TIndexTable& i : u.Description().Index)
    if (i.Numero == indexNoms) index = &i;
  if (!index || index->Segments.empty()) return 0;
  // The search moves the table, which other code shares, so its position is guarded until the
  // function returns.
  TGardePosition garde(u);
  std::vector<std::uint8_t> tampon(u.Description().TailleArticle, 0);
  // The name is stored as a length octet followed by its characters. Cutting the text to the
  // field's length keeps the copy from running into the next fields of the record.
  const std::string t(texte.substr(0, std::min(texte.size(), longueur)));
  tampon[index->Segments[0].Memoire] = static_cast<std::uint8_t>(t.size());
  std::memcpy(tampon.data() + index->Segments[0].Memoire + 1, t.data(), t.size());
  std::memcpy(h, tampon.data(), tampon.size());
  const std::uint32_t rang = Xi::Chercher(h, indexNoms);
  // A rank past the last record means that every name comes before the text.
  if (rang == 0 || rang > Xi::NombreArticles(h)) return 0;
  return Xi::NumeroAuRang(h, rang, indexNoms);
}

// The row of the line of the first record at or after a rank of the names
// that has one (none: the last row).
template <class F>
std::uint32_t RangDeLaPremiereLigne(TSelection& s, TUniteTable& u, std::uint32_t indexNoms,
                                    std::uint32_t numero, const F& ligneDe) {
  const std::uint32_t dernier = s.NombreLignesListe();
  if (numero == 0) return dernier;
  void* h = u.Handle();
  // Records without a line in the list are passed over in name order, so typing the name of an
  // absent resource lands on the next one that is listed.
  for (std::uint32_t rang = Xi::RangDe(h, numero, indexNoms);
       rang != 0 && rang <= Xi::NombreArticles(h); ++rang) {
    const std::uint32_t n = Xi::NumeroAuRang(h, rang, indexNoms);
    if (const std::uint32_t ligne = ligneDe(n); ligne != 0) return ligne;
  }
  return dernier;
}

}  // namespace

std::uint32_t TSelection::ChercherMatiere(std::string_view texte) {
  TUniteTable& u = WinMatiere::Unite();
  const std::uint32_t numero = PremierDeNomAuMoins(u, WinMatiere::IndexLibelleCode, texte, 30);
  return RangDeLaPremiereLigne(*this, u, WinMatiere::IndexLibelleCode, numero,
                               [this](std::uint32_t n) -> std::uint32_t {
                                 // Lines of subjects are stored with genre 0.
                                 if (!stock_.Chercher(0, n, false)) return 0;
                                 return LigneDeLArticleCourant();
                               });
}

std::uint32_t TSelection::ChercherRessource(std::string_view texte) {
  // Lists of parts are searched by the name of the class, as their lines are arranged under
  // classes.
  const std::uint8_t genre = Genre == WinSelec::Parties || Genre == WinSelec::Composantes
                                 ? OctetDe(TGenreRessource::Classe)
                                 : WinSelec::GenreDeLaSelection(Genre);
  const TGenreRessource g = GenreDe(genre);
  TUniteTable* u = WinRessource::UniteRessource(g);
  if (!u) return NombreLignesListe();
  const std::size_t longueur = g == TGenreRessource::Professeur ? 30
                               : g == TGenreRessource::Salle    ? 15
                                                                : 16;
  const std::uint32_t index = WinRessource::IndexDesNomsRessource(g);
  const std::uint32_t numero = PremierDeNomAuMoins(*u, index, texte, longueur);
  return RangDeLaPremiereLigne(*this, *u, index, numero, [&](std::uint32_t n) -> std::uint32_t {
    // For classes, the class line itself is preferred; a line of the same number not marked as a
    // class is the second try.
    if (!stock_.Chercher(genre, n, g == TGenreRessource::Classe) &&
        !stock_.Chercher(genre, n, false))
      return 0;
    // A line hidden by folding has no row, so the search goes on to the next name.
    if (!stock_.Ligne().Affichee) return 0;
    return LigneDeLArticleCourant();
  });
}

std::uint32_t TSelection::Parseur(std::string_view texte) {
  if (Genre == WinSelec::Libre) return 0;
  return Genre == WinSelec::Matieres ? ChercherMatiere(texte) : ChercherRessource(texte);
}

// ---- Multiple choice

bool TSelection::Compte(const TLigneSelection& ligne, std::uint32_t rangLigne) const {
  if (AvecLigneParDefaut && rangLigne == 1) return true;
  const bool choix = Genre == WinSelec::Groupes || Genre == WinSelec::Parties ||
                     Genre == WinSelec::Composantes;
  return choix ? ligne.Choisissable != 0 : ligne.Selectionnable;
}

// True for an empty choice; false as soon as one row is a header, lies outside the list or does
// not count.
bool TSelection::LignesComptent(std::span<const std::uint32_t> lignes) {
  for (const std::uint32_t r : lignes) {
    const std::optional<TLigneSelection> l = LigneDe(r);
    if (!l || !Compte(*l, r)) return false;
  }
  return true;
}

// Recomputes Choisissable from the whole choice each time instead of adjusting it, so removing a
// row from the choice gives back the lines it had excluded.
void TSelection::CalculerChoisissables(std::span<const std::uint32_t> lignesChoisies) {
  // The chosen lines are copied before anything else, because the passes below reuse the record
  // buffer and may move records.
  std::vector<TLigneSelection> choisies;
  for (const std::uint32_t r : lignesChoisies)
    if (const auto l = LigneDe(r)) choisies.push_back(*l);
  // Every line first as selectable as it is.
  stock_.Parcourir(TStockSelection::IndexListe, [&](TLigneSelection& l) {
    if (l.Choisissable != (l.Selectionnable ? 1 : 0)) {
      l.Choisissable = l.Selectionnable ? 1 : 0;
      stock_.Reecrire();
    }
    return false;
  });
  // Both lines a number can have are tried, the class line and the ordinary one, and each is
  // rewritten only when its mark changes.
  const auto perdre = [&](std::uint8_t genre, std::uint32_t numero) {
    for (const bool classe : {true, false})
      if (stock_.Chercher(genre, numero, classe) && stock_.Ligne().Choisissable != 0) {
        stock_.Ligne().Choisissable = 0;
        stock_.Reecrire();
      }
  };
  switch (Genre) {
    case WinSelec::Parties:
    case WinSelec::Composantes:
      for (const TLigneSelection& c : choisies) {
        if (c.EstPartition) continue;
        WinParcoursRessource::TLiens liens;
        liens.Membres = liens.Englobant = true;
        WinParcoursRessource::ParcourirRessourcesLieesDe(
            GenreDe(c.Genre), c.Numero,
            [&](TInfosRessourceParcourue& r) {
              // The chosen resource can come up among its own links and must stay choosable, or it
              // could not remain in the choice.
              if (OctetDe(r.Genre) != c.Genre || r.Numero != c.Numero)
                perdre(OctetDe(r.Genre), r.Numero);
              return false;
            },
            nullptr, liens);
      }
      break;
    case WinSelec::Groupes:
      for (const TLigneSelection& c : choisies)
        stock_.Parcourir(TStockSelection::IndexListe, [&](TLigneSelection& l) {
          if (l.Numero != c.Numero && l.Choisissable != 0 &&
              WinRessource::RessourcesSeChevauchent(TGenreRessource::Groupe, c.Numero,
                                                    TGenreRessource::Groupe, l.Numero)) {
            l.Choisissable = 0;
            stock_.Reecrire();
          }
          return false;
        });
      break;
    case WinSelec::Salles: {
      // The occurrences already taken in each root room group.
      std::vector<std::pair<std::uint32_t, std::uint32_t>> pris;
      for (const TLigneSelection& c : choisies) {
        const std::uint32_t g = WinRelationSalles::GroupeDeSallesRacineDeLaSalle(c.Numero);
        if (g == 0) continue;
        auto it = std::find_if(pris.begin(), pris.end(), [g](auto& p) { return p.first == g; });
        if (it == pris.end()) it = pris.insert(pris.end(), {g, 0});
        // A chosen room takes at least one occurrence, even when its NombreLibre is 0.
        it->second += std::max<std::uint32_t>(1, c.NombreLibre);
      }
      stock_.Parcourir(TStockSelection::IndexListe, [&](TLigneSelection& l) {
        // Rooms already chosen are skipped, since their occurrences are part of the total taken.
        if (std::any_of(choisies.begin(), choisies.end(),
                        [&](const TLigneSelection& c) { return c.Numero == l.Numero; }))
          return false;
        const std::uint32_t g = WinRelationSalles::GroupeDeSallesRacineDeLaSalle(l.Numero);
        const auto it =
            std::find_if(pris.begin(), pris.end(), [g](auto& p) { return p.first == g; });
        if (g == 0 || it == pris.end()) return false;
        std::uint32_t libres = l.NombreLibre;
        // Reading the group's line overwrites the buffer l refers to. Going back to this record
        // restores l for the comparison below and makes Reecrire write the room, not its group.
        const std::uint32_t courant = Xi::NumeroCourant(stock_.Handle());
        if (stock_.Chercher(l.Genre, g, false)) libres = stock_.Ligne().NombreLibre;
        Xi::AllerA(stock_.Handle(), courant);
        // With 3 free in the group and 2 taken, a room needing 1 stays choosable, as 2 + 1 is not
        // above 3; with 3 taken it is lost. When the group has no line, the room's own number is
        // the limit and the sum exceeds it, so the room is lost.
        if (it->second + std::max<std::uint32_t>(1, l.NombreLibre) > libres) {
          stock_.Ligne().Choisissable = 0;
          stock_.Reecrire();
        }
        return false;
      });
      break;
    }
    default:
      break;
  }
}

// Folds or unfolds a class that can be unfolded, or a partition; any other row gives false and
// changes nothing. The row is copied first, so its keys stay valid while the passes below move
// through the store. Rows must be read again afterwards, since the shown lines have changed.
bool TSelection::Deployer(std::uint32_t ligne) {
  const std::optional<TLigneSelection> l = LigneDe(ligne);
  if (!l || (!(l->EstClasse && l->Deployable) && !l->EstPartition)) return false;
  if (l->EstClasse) {
    // Unfolded while one of its partitions is shown.
    bool deploye = false;
    stock_.Parcourir(TStockSelection::IndexCles, [&](TLigneSelection& x) {
      if (x.Cle1 == l->Cle1 && x.EstPartition && x.Affichee) deploye = true;
      return deploye;
    });
    stock_.Parcourir(TStockSelection::IndexCles, [&](TLigneSelection& x) {
      if (x.Cle1 != l->Cle1 || x.EstClasse) return false;
      // Unfolding a class shows its partitions only, and their parts stay hidden until each
      // partition is unfolded. Folding hides partitions and parts alike.
      const bool montrer = !deploye && x.EstPartition;
      if (x.Affichee != montrer) {
        x.Affichee = montrer;
        stock_.Reecrire();
      }
      return false;
    });
  } else {
    bool deploye = false;
    stock_.Parcourir(TStockSelection::IndexCles, [&](TLigneSelection& x) {
      // Lines of one class share Cle1 and those of one partition share Cle2 as well, so the two
      // keys together pick out the parts to show or hide.
      if (x.Cle1 == l->Cle1 && x.Cle2 == l->Cle2 && !x.EstPartition && !x.EstClasse && x.Affichee)
        deploye = true;
      return deploye;
    });
    stock_.Parcourir(TStockSelection::IndexCles, [&](TLigneSelection& x) {
      if (x.Cle1 != l->Cle1 || x.Cle2 != l->Cle2 || x.EstPartition || x.EstClasse) return false;
      // One shown part is enough to count as unfolded; comparing with that state brings all parts
      // of the partition to the same one.
      if (x.Affichee == deploye) {
        x.Affichee = !deploye;
        stock_.Reecrire();
      }
      return false;
    });
  }
  return true;
}

void TSelection::BasculerPartie(std::uint32_t ligne) {
  const std::optional<TLigneSelection> l = LigneDe(ligne);
  if (!l || l->EstPartition || !l->Choisissable) return;
  // Conforme serves as the tick of a part. LigneDe has left this line current, so the buffer can
  // be changed and stored directly; a search in between would break this.
  stock_.Ligne().Conforme = stock_.Ligne().Conforme ? 0 : 1;
  stock_.Reecrire();
  CalculerPartiesCompatibles();
}

void TSelection::CalculerPartiesCompatibles() {
  std::vector<std::uint32_t> partitionsCochees;
  std::vector<std::uint32_t> cochees;
  // The ticks are all read in a first pass, because a ticked part may come after the parts it
  // excludes.
  stock_.Parcourir(TStockSelection::IndexListe, [&](TLigneSelection& l) {
    if (!l.EstPartition && l.Genre == OctetDe(TGenreRessource::PartieDeClasse)) {
      if (l.Conforme) {
        cochees.push_back(l.Numero);
        partitionsCochees.push_back(
            WinPartieDeClasse::Unite().Valeur(l.Numero, &TPartieDeClasse::Partition));
      }
    }
    return false;
  });
  // A part goes with no other part of a partition already ticked.
  stock_.Parcourir(TStockSelection::IndexListe, [&](TLigneSelection& l) {
    if (l.EstPartition || l.Genre != OctetDe(TGenreRessource::PartieDeClasse)) return false;
    const std::uint32_t partition =
        WinPartieDeClasse::Unite().Valeur(l.Numero, &TPartieDeClasse::Partition);
    // A ticked part stays choosable, so that it can be unticked. If parts A and B share a
    // partition and A is ticked, B gets 0; once A is unticked, the next computation gives B back
    // its 1.
    const bool exclue =
        !l.Conforme && std::find(partitionsCochees.begin(), partitionsCochees.end(), partition) !=
                           partitionsCochees.end();
    const std::uint8_t choix = exclue ? 0 : 1;
    if (l.Choisissable != choix) {
      l.Choisissable = choix;
      stock_.Reecrire();
    }
    return false;
  });
}

}  // namespace zem
