/*
 * Holds what the screens share about the display: one entry per kind of list, the current
 * composition, the display chosen in each tab and two cached course durations. That state sits in
 * one TEtat reached through E(), while the current size and area go into variables of the
 * namespace that other code can read. A layout goes from the area's dimensions to a size from 1 to
 * 7, then to the list, and last to the form, which takes the width the list leaves. Initialiser
 * must run before the lists are used, since it gives each kind its default provider; Finaliser
 * drops the state.
 */
#include "app/noyau/WinAffichage.h"

#include <algorithm>
#include <utility>

#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Garde.h"
#include "store/NetBase.h"
#include "framework/controles/Saisies.h"

namespace zem {

// Selection and Extraction are prepared here and released in the destructor, so the two bodies
// must go on naming the same lists.
TypeInfosListe::TypeInfosListe() {
  Traces::InitialiserListe(Selection);
  Traces::InitialiserListe(Extraction);
}

TypeInfosListe::~TypeInfosListe() {
  Traces::LibererListe(Selection);
  Traces::LibererListe(Extraction);
}

namespace WinAffichage {

namespace {

// Thresholds of the display area (pixels) for the sizes 1 to 7.
constexpr std::array<std::int32_t, 7> SeuilsLargeur = {1, 580, 700, 900, 1060, 1220, 1380};
// Ascending, as the search in Taille requires. A height of 600 reaches 572 but not 634, hence size
// 5 and, in the next table, rows of 19.
constexpr std::array<std::int32_t, 7> SeuilsHauteur = {1, 385, 450, 510, 572, 634, 696};
// Row height of the lists by height size; font size by width size.
constexpr std::array<std::int32_t, 7> HauteursLignes = {16, 17, 18, 19, 19, 19, 20};
// Read instead of PolicesParTaille when PolicesLarges is set: width size 7 then gives 10 rather
// than 8.
constexpr std::array<std::int32_t, 7> PolicesLargesParTaille = {8, 8, 8, 9, 9, 9, 10};
constexpr std::array<std::int32_t, 7> PolicesParTaille = {6, 7, 7, 7, 7, 7, 8};

// The largest size whose threshold the dimension reaches (1 at least).
std::int32_t Taille(const std::array<std::int32_t, 7>& seuils, std::int32_t dimension) {
  // Starting at 1 keeps a dimension of zero or less on the smallest size, so callers can index
  // their tables with the size minus 1. The loop never stops early: the last threshold reached
  // wins, and a width of 1000 passes 900 but not 1060, which is size 4.
  std::int32_t taille = 1;
  for (std::size_t i = 0; i < seuils.size(); ++i)
    if (seuils[i] <= dimension) taille = static_cast<std::int32_t>(i) + 1;
  return taille;
}

struct TEtat {
  std::array<TypeInfosListe, NombreGenresListes> Infos;
  // Not owned: whoever sets it must replace it or set it to null before the composition is
  // destroyed.
  TCompositionAffichage* Composition = nullptr;
  // The area the last composition laid out was given, and that composition.
  TRectAffichage Zone{};
  // Only compared with the current composition, never followed.
  const TCompositionAffichage* CompositionDisposee = nullptr;
  std::map<std::string, std::uint8_t> AffichagesOnglets;
  TCalculDureesCours::TCalcul Calcul;
  std::int64_t DureeExtraits = 0;
  std::int64_t DureeDomaine = 0;
  bool DureesValides = false;
};

std::unique_ptr<TEtat>& Etat() {
  static std::unique_ptr<TEtat> etat;
  return etat;
}

// Makes the state on demand, so a call before Initialiser or after Finaliser finds one. Such a
// state has no default providers, as InitialiserEtat alone adds them; this is a case where the
// null tests on Liste matter.
TEtat& E() {
  if (!Etat()) Etat() = std::make_unique<TEtat>();
  return *Etat();
}

// Positions run from 1 to Nombre. The target is emptied first, so source and target must be two
// different lists.
void CopierListe(const TListeNumeros& source, TListeNumeros& cible) {
  Traces::ViderListe(cible);
  for (std::uint32_t i = 1; i <= source.Nombre; ++i) Traces::AjouterEnFin(source.Valeur(i), cible);
}

// Shows nothing; answers from its kind's kept selection.
class TAffichageListeParDefaut : public IAffichageListe {
 public:
  explicit TAffichageListeParDefaut(std::uint32_t genre) : genre_(genre) {}
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  // Reads the kept selection at the moment of the call; the provider stores only its kind, so it
  // has nothing of its own to keep in step.
  void RecupereSelection(TListeNumeros& liste) override {
    CopierListe(InfosListe(genre_).Selection, liste);
  }
  // Nothing to do: RecupereSelection answers from the kept selection, which ViderSelectionListe
  // has already emptied when it calls this.
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override {
    // The outputs are zeroed even though the answer is false, so a caller never reads leftovers.
    // ActiverPremierSelectionne therefore fails while this provider is in place.
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  void Actualiser(std::uint8_t) override {}
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override {
    total = affiches = selectionnes = 0;
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override {
    tableau.Vider();
    return 0;
  }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override {
    tableau.Vider();
    return 0;
  }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal& tableau) override {
    const TListeNumeros& s = InfosListe(genre_).Selection;
    for (std::uint32_t i = 1; i <= s.Nombre; ++i) tableau.Ajouter(s.Valeur(i));
    return tableau.NombreElements();
  }
  void MettreAJourBoutonComposantes() override {}

 private:
  std::uint32_t genre_;
};

void InitialiserEtat() {
  Etat() = std::make_unique<TEtat>();
  for (std::uint32_t g = 0; g < NombreGenresListes; ++g) {
    TypeInfosListe& i = E().Infos[g];
    i.ListeParDefaut = CreerListeParDefaut(g);
    // Both members share one provider until Liste is given another; ListeParDefaut still holds the
    // default then.
    i.Liste = i.ListeParDefaut;
  }
}

std::string CleOnglet(const std::string& groupe, const std::string& onglet) {
  return groupe + "." + onglet;
}

// Computes both durations together on the first request after an invalidation. Without a
// calculation both are 0 and count as valid, until DefinirCalcul clears the flag. The flag is set
// last, so a calculation that throws leaves the pair to be computed again.
void CalculerDurees() {
  TEtat& e = E();
  if (e.DureesValides) return;
  e.DureeExtraits = e.Calcul ? e.Calcul(true) : 0;
  e.DureeDomaine = e.Calcul ? e.Calcul(false) : 0;
  e.DureesValides = true;
}

}  // namespace

std::array<TypeInfosListe, NombreGenresListes>& InfosListes() { return E().Infos; }

TypeInfosListe& InfosListe(std::uint32_t genre) {
  // The bit 0x80 is dropped before the lookup, so 0x83 is looked up as 3. A kind still out of
  // range gets the entry of kind 0 instead of reading past the array.
  const std::uint32_t g = genre & 0x7F;
  return E().Infos[g < NombreGenresListes ? g : 0];
}

TCompositionAffichage* CompositionCourante() { return E().Composition; }
void DefinirCompositionCourante(TCompositionAffichage* composition) {
  E().Composition = composition;
}

std::uint8_t GenreListeCourante() {
  const TCompositionAffichage* c = CompositionCourante();
  // 0 is also a kind of list, so this answer alone does not tell that there is no composition.
  return c ? c->GenreListe : 0;
}

void ActualiserAffichage(bool avecListe, std::uint8_t modeListe, std::uint8_t optionListe,
                         std::int32_t modeAffichage) {
  if (NetBase::BaseCourante != 0) return;
  Saisies::TerminerSaisieEnCours(false);
  // Read after the entry in progress has ended, so that a composition replaced by that ending is
  // not the one refreshed.
  TCompositionAffichage* c = CompositionCourante();
  if (!c) return;
  if (avecListe && c->Liste) {
    // The provider may end the display it belongs to: it is held meanwhile.
    const std::shared_ptr<IAffichageListe> liste = c->Liste;
    TGarde<std::uint8_t> garde(ModeListe, modeListe);
    liste->Actualiser(optionListe);
  } else if (c->Fiche) {
    // Reached when no list refresh was asked, or when the composition has no list. One call never
    // refreshes both, and modeAffichage concerns the form alone.
    c->Fiche->Actualiser(modeAffichage);
  }
}

// The kept lists are emptied before the provider is told, so it receives an empty selection. The
// local pointer keeps the provider alive if the call makes the entry change it.
void ViderSelectionListe(std::uint32_t genre) {
  TypeInfosListe& i = InfosListe(genre);
  Traces::ViderListe(i.Selection);
  Traces::ViderListe(i.Extraction);
  if (const std::shared_ptr<IAffichageListe> liste = i.Liste)
    liste->AppliquerSelection(i.Selection);
}

void ViderSelectionsListes() {
  for (std::uint32_t g = 0; g < NombreGenresListes; ++g) ViderSelectionListe(g);
}

void ReinitialiserAffichages() { ViderSelectionsListes(); }

// Fills the list with the resources behind the selected elements and returns true only if each
// element had one. With three selected and one without a resource, the list receives the two
// others and the answer is false; an empty selection gives an empty list and true. The list given
// must not be the kept selection, since it is emptied first.
bool RessourcesDeLaSelection(std::uint32_t genre, TListeNumeros& liste) {
  TypeInfosListe& i = InfosListe(genre);
  Traces::ViderListe(liste);
  bool tous = true;
  for (std::uint32_t p = 1; p <= i.Selection.Nombre; ++p) {
    std::uint32_t numero = 0, g = 0;
    if (i.ElementVersRessource && i.ElementVersRessource(i.Selection.Valeur(p), numero, g))
      Traces::InsererTrie(numero, liste);
    else
      tous = false;
  }
  return tous;
}

bool ElementsSelectionnes(std::uint32_t genre, TListeNumeros& liste) {
  return RessourcesDeLaSelection(genre, liste);
}

bool ActiverPremierSelectionne(std::uint32_t genre) {
  TypeInfosListe& i = InfosListe(genre);
  if (i.Selection.Nombre == 0 || !i.Liste) return false;
  // These only receive the provider's answer; the caller learns just whether the first selected
  // element led to a resource.
  std::uint32_t numero = 0, g = 0, element = 0, genreElement = 0;
  return i.Liste->RecupereRessource(i.Selection.Valeur(1), numero, g, element, genreElement);
}

bool ToutEstSelectionne() {
  const TCompositionAffichage* c = CompositionCourante();
  if (!c || !c->Liste) return false;
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  c->Liste->RecupereCompteurs(total, affiches, selectionnes);
  // Measured against the displayed elements, not the total: with 10 in all, 4 displayed and 4
  // selected, the answer is true. An empty display gives false.
  return affiches > 0 && selectionnes >= affiches;
}

void TerminerSaisieEtBarrePeriodes() {
  Saisies::TerminerSaisieEnCours(false);
  if (Services.ActualiserBarrePeriodes) Services.ActualiserBarrePeriodes();
}

std::shared_ptr<IAffichageListe> CreerListeParDefaut(std::uint32_t genre) {
  // Same mask as in InfosListe, so the provider and the entry it reads agree on the kind.
  return std::make_shared<TAffichageListeParDefaut>(genre & 0x7F);
}

// Width and height are graded separately: the row height follows the height, the font and
// IndiceTaille follow the width. For 1000 x 600 the sizes are 4 and 5, so IndiceTaille is 3, the
// rows are 19 high and the font is 9 with PolicesLarges, 7 without.
TypeTailleAffichage ChoisirTailleAffichage(std::int32_t largeur, std::int32_t hauteur) {
  TypeTailleAffichage t;
  t.IndiceLargeur = Taille(SeuilsLargeur, largeur);
  t.IndiceHauteur = Taille(SeuilsHauteur, hauteur);
  t.IndiceTaille = static_cast<std::uint8_t>(t.IndiceLargeur - 1);
  t.HauteurLigne = HauteursLignes[static_cast<std::size_t>(t.IndiceHauteur - 1)];
  t.TaillePolice =
      (PolicesLarges ? PolicesLargesParTaille
                     : PolicesParTaille)[static_cast<std::size_t>(t.IndiceLargeur - 1)];
  return t;
}

void MarquerAffichage(std::string_view classeFiche, bool montre) {
  // The forms whose being shown the menus and the other screens ask.
  static constexpr std::pair<std::string_view, bool TEtatAffichages::*> Formes[] = {
      {"TFicheAffPlanning", &TEtatAffichages::Planning},
      {"TFicheAffGrilleZoom", &TEtatAffichages::GrilleZoom},
      {"TFicheGrilleAbsenceClasse", &TEtatAffichages::GrilleActualisee},
      {"TFicheAffCoursRessource", &TEtatAffichages::CoursRessource},
      {"TFicheAlignementClasse", &TEtatAffichages::AlignementClasse},
      {"TFicheRepartitionParProfesseur", &TEtatAffichages::RepartitionParProfesseur},
      {"TFicheRepartitionEquipePedagogique", &TEtatAffichages::RepartitionEquipePedagogique},
      {"TFicheAffDesideratasRencontre", &TEtatAffichages::DesideratasRencontre},
      {"TFicheAffichageListeRencontre", &TEtatAffichages::ListeRencontres},
      {"TFicheGrilleRencontre", &TEtatAffichages::GrilleRencontres},
      {"TFicheTableRencontre", &TEtatAffichages::TableRencontres},
      {"TFicheAffichageIndispoProf", &TEtatAffichages::IndispoProfesseursConseils},
      {"TFicheAffichageBilanSession", &TEtatAffichages::BilanSession},
      {"TFicheAffichageCoursGenantSession", &TEtatAffichages::CoursGenantSession},
      {"TFicheAffichageIndispoConseil", &TEtatAffichages::IndispoConseil},
      {"TFicheAffichagePlanningConseil", &TEtatAffichages::PlanningConseils},
      {"TFicheAffichageConseilAutreParticipant", &TEtatAffichages::AutresParticipants},
      {"TFicheGrilleAbsences", &TEtatAffichages::GrilleAbsences},
      {"TFicheAssure", &TEtatAffichages::CoursAssures},
  };
  // The name must match exactly; a class outside the table changes no flag.
  for (const auto& [classe, drapeau] : Formes)
    if (classe == classeFiche) EtatAffichages.*drapeau = montre;
}

void DisposerComposition(TCompositionAffichage& composition, const TRectAffichage& zone) {
  // Area and composition are noted together so that RedisposerCompositionCourante can repeat this
  // layout.
  E().Zone = zone;
  E().CompositionDisposee = &composition;
  TypeTailleAffichage taille = ChoisirTailleAffichage(zone.Largeur(), zone.Hauteur());
  // Published before the list and the form are called, so code they run reads the size of this
  // layout and not the previous one.
  TailleCourante = taille;
  IndiceTailleCourante = taille.IndiceTaille;
  ZoneAffichageLargeur = zone.Largeur();
  ZoneAffichageHauteur = zone.Hauteur();
  // The width the form asks for; a negative answer counts as 0.
  const std::int32_t besoin =
      composition.Fiche ? std::max(0, composition.Fiche->GetTailleNecessaire(taille)) : 0;
  std::int32_t droite = zone.Left;
  if (composition.Liste) {
    TRectAffichage r = zone;
    r.Right = std::max(zone.Left, zone.Right - besoin);
    // The list may change both arguments: it is offered what the form leaves and can give back
    // more by lowering r.Right. In an area from 0 to 1000 with a form needing 300, it is offered
    // 700; if it settles at 650, the form gets 650 to 1000.
    composition.Liste->Redimensionner(taille, r);
    // Keeps the form's left edge inside the area whatever the list answered; this needs an area
    // whose Left does not exceed its Right. Without a list the form takes the full width.
    droite = std::clamp(r.Right, zone.Left, zone.Right);
  }
  if (composition.Fiche)
    composition.Fiche->DefinirEmplacement(taille, {droite, zone.Top, zone.Right, zone.Bottom});
  // At each layout: a display may have made lists since the last one.
  if (composition.Panneau && Services.ListesDisposees) Services.ListesDisposees(*composition.Panneau);
}

void RedisposerCompositionCourante() {
  TCompositionAffichage* c = CompositionCourante();
  // The noted area belongs to the composition last laid out, so it is not applied to a current one
  // that has not been laid out yet.
  if (!c || c != E().CompositionDisposee) return;
  // A copy, because DisposerComposition takes the area by reference and writes to E().Zone itself.
  const TRectAffichage zone = E().Zone;
  DisposerComposition(*c, zone);
}

std::uint8_t AffichageCourantOnglet(const std::string& groupe, const std::string& onglet) {
  const auto& m = E().AffichagesOnglets;
  const auto it = m.find(CleOnglet(groupe, onglet));
  // A tab never set answers 0, and find adds no entry for it.
  return it == m.end() ? 0 : it->second;
}

void DefinirAffichageCourantOnglet(const std::string& groupe, const std::string& onglet,
                                   std::uint8_t numero) {
  E().AffichagesOnglets[CleOnglet(groupe, onglet)] = numero;
}

std::int64_t TCalculDureesCours::DureeCoursExtraits() {
  CalculerDurees();
  return E().DureeExtraits;
}

std::int64_t TCalculDureesCours::DureeCoursDansDomaine() {
  CalculerDurees();
  return E().DureeDomaine;
}

// The old values stay in place but are not returned: the next request recomputes both.
void TCalculDureesCours::Invalider() { E().DureesValides = false; }

void TCalculDureesCours::DefinirCalcul(TCalcul calcul) {
  E().Calcul = std::move(calcul);
  E().DureesValides = false;
}

void Initialiser() {
  Crochets::Declarer("WinAffichage::Services", "zem_app", Services,
                     {
                         ZEM_CROCHET_TARDIF(TServices, ActualiserBarrePeriodes, "EcranPri"),
                         ZEM_CROCHET_TARDIF(TServices, ListesDisposees, "EcranPri"),
                         ZEM_CROCHET(TServices, AffichageImprimable, "WinImpression"),
                         ZEM_CROCHET(TServices, CreerActionPublipostageConseil,
                                     "XeActionPublipostageSMS"),
                     });
  // Starts from a new state, which forgets earlier selections, tab choices and the duration
  // calculation. The variables reset below live outside TEtat and need their own lines.
  InitialiserEtat();
  PolicesLarges = false;
  TailleCourante = {};
  IndiceTailleCourante = 0;
  ZoneAffichageLargeur = ZoneAffichageHauteur = 0;
  GroupeDeTravailCourant = 0;
  GenreRessourceAffichee = 255;
  OngletCourant = 255;
  NumeroAffichageCourant = 0;
  TypeListeAffichee = 0;
  GenreRessourceCourante = NumeroRessourceCourante = 0;
  RessourceCouranteMultiple = false;
  EleveDesigne = 0;
  ExtractionSuitSelection = true;
  ModeListe = 0;
  SourceSelectionListe = true;
  EcranAActualiser = MenusAActualiser = false;
  EtatAffichages = {};
  SelectionCours = {};
}

// Also releases the functions held in Services, which Initialiser does not clear. The size and
// area variables keep their values until the next Initialiser.
void Finaliser() {
  Etat().reset();
  Services = {};
  EtatAffichages = {};
  SelectionCours = {};
}

}  // namespace WinAffichage
}  // namespace zem
