/*
 * Gives the list windows their shared base behaviour and links their columns, selection and drag
 * gestures to the rest of the program. A list kind and a work group pick the column records: one
 * set of methods writes them from the list, another applies them to it, and the event handlers
 * keep them up to date as the user resizes or moves columns. Selections pass through the per-kind
 * entry of WinAffichage::InfosListe, which the free functions also use to find a window when they
 * are called. Initialiser installs the callbacks the planning and the column module call, and
 * Finaliser removes them before freeing the rows lent to the planning.
 */
#include "ui/lists/WinCustomFicheListe.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <vector>

#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/WinAffichage.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "model/resources/WinAffPlanning.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "framework/controles/Saisies.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/Ficcolon.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

// A row of the resource list on display, as the occupation planning copies
// it: its rank in the list's order, the resource and its genre.
struct TLigneListePlanning {
  // Counted from 1 and the key of index 1, so reading by that index gives the display order, not
  // the order of resource numbers.
  std::uint32_t Rang;
  std::uint32_t Ressource;
  // A TGenreRessource narrowed to a byte; the reader given to the planning casts it back.
  std::uint8_t Genre;
};
// The rows last handed to the planning, kept until the next ones.
TLigneListePlanning* LignesListePlanning = nullptr;

// The pointer goes back to null, so a second call does nothing; both the next request for a list
// and Finaliser come through here.
void LibererLignesListePlanning() {
  if (LignesListePlanning) Xi::Detruire(LignesListePlanning);
  LignesListePlanning = nullptr;
}

// The resource list on display, in its order, for the occupation planning:
// the resources it shows (the teachers, classes, groups or rooms).
WinAffPlanning::TListeAffichee ListePourLePlanning() {
  namespace AP = WinAffPlanning;
  AP::TListeAffichee liste;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  // Teachers are the fallback: a list kind other than classes, groups or rooms gives rows of genre
  // Professeur.
  TGenreRessource genre = TGenreRessource::Professeur;
  switch (genreListe) {
    case AP::ListeClasses: genre = TGenreRessource::Classe; break;
    case AP::ListeGroupes: genre = TGenreRessource::Groupe; break;
    case AP::ListeSalles: genre = TGenreRessource::Salle; break;
    default: break;
  }
  const std::shared_ptr<IAffichageListe> affichee = WinAffichage::InfosListe(genreListe).Liste;
  // Without a window for the kind the list goes back as constructed, and the rows of the previous
  // request stay allocated.
  if (!affichee) return liste;
  TArrayOfCardinal ressources;
  affichee->RemplirAvecTout(ressources);
  // The storage is replaced at each request, so a list returned earlier must not be read once this
  // has run: its Lignes pointer designates the destroyed rows.
  LibererLignesListePlanning();
  Xi::Creer(LignesListePlanning, 0, sizeof(TLigneListePlanning), 1);
  Xi::DefinirIndex(LignesListePlanning, 1, 1, true);
  Xi::DefinirSegment(LignesListePlanning, 1, 1, &LignesListePlanning->Rang,
                     sizeof LignesListePlanning->Rang, Comparai::ComparaisonCardinaux);
  // The pointer serves as the record buffer: each row is written through it, then inserted.
  // Resources 40 and 12, in that order, become rows {1, 40} and {2, 12}.
  for (int i = 0; i < ressources.NombreElements(); ++i) {
    *LignesListePlanning = {static_cast<std::uint32_t>(i + 1), ressources.Element(i),
                            static_cast<std::uint8_t>(genre)};
    // A refused insertion ends the filling; the rows already inserted are still handed over.
    if (!Xi::Inserer(LignesListePlanning)) break;
  }
  liste.Lignes = LignesListePlanning;
  // Must name the index defined on Rang above, otherwise the planning would not follow the order
  // of the list.
  liste.IndexTri = 1;
  liste.Lire = [](const void* l) {
    const auto& ligne = *static_cast<const TLigneListePlanning*>(l);
    // A list's element is its resource: the selections hold the same numbers.
    return AP::TLigneListe{ligne.Ressource, ligne.Ressource,
                           static_cast<TGenreRessource>(ligne.Genre)};
  };
  return liste;
}


// A window's list shown or hidden while it changes, then given back its state.
class TListeMasquee {
 public:
  // The list's own state, not whether its parent shows: a list set up
  // before its window is shown must not end hidden.
  explicit TListeMasquee(QWidget& w) : w_(w), visible_(!w.isHidden()) { w_.setVisible(false); }
  // Runs on every way out of the scope, so an early return cannot leave the list hidden.
  ~TListeMasquee() { w_.setVisible(visible_); }
  TListeMasquee(const TListeMasquee&) = delete;
  TListeMasquee& operator=(const TListeMasquee&) = delete;

 private:
  // Held by reference: the widget has to outlive the guard.
  QWidget& w_;
  bool visible_;
};

// The list's columns rebuilt once, when many of their settings have changed.
class TReconstructionRetenue {
 public:
  // Takes the inner list once and keeps it, so the hold and the release reach the same object. The
  // hold lasts as long as the guard, which is why callers put it in a block of its own.
  explicit TReconstructionRetenue(TXeSkinListe& l) : l_(*l.ListeInterne()) {
    l_.RetenirReconstruction();
  }
  ~TReconstructionRetenue() { l_.RelacherReconstruction(); }
  TReconstructionRetenue(const TReconstructionRetenue&) = delete;
  TReconstructionRetenue& operator=(const TReconstructionRetenue&) = delete;

 private:
  TZemStringList& l_;
};

// Cuts to 30 bytes and leaves shorter names whole. Two names alike in their first 30 bytes
// therefore look up the same column record.
std::string Nom30(const std::string& nom) { return nom.substr(0, 30); }

}  // namespace

// ---- Widening

void TTableElargissementsColonnes::AjouterColonne(const std::string& nom, int coefficient,
                                                  int maximum) {
  // A negative coefficient counts as 0, which keeps the total in Elargir from shrinking and the
  // shares from exceeding the width. The maximum is kept as given; 0 or less means no limit.
  colonnes_.push_back({nom, std::max(coefficient, 0), maximum});
}

// Two passes: the first adds up the coefficients of the shown columns, the second hands out the
// shares. With 100 pixels and coefficients 1 and 2 the shares are 33 and 66, so 99 is returned. If
// the second column is 40 wide with a maximum of 50 it takes only 10, and 43 is returned: what a
// limit or the rounding leaves over is not shared out again.
int TTableElargissementsColonnes::Elargir(TXeSkinListe& liste, int largeur) const {
  if (largeur <= 0) return 0;
  int total = 0;
  for (const TColonne& c : colonnes_)
    if (liste.ColonneAfficheeParNom(c.Nom)) total += c.Coefficient;
  if (total == 0) return 0;
  int ajoute = 0;
  for (const TColonne& c : colonnes_) {
    if (!liste.ColonneAfficheeParNom(c.Nom)) continue;
    const int actuelle = liste.LargeurColonneParNom(c.Nom);
    // The product is made in 64 bits so that a large width times a large coefficient does not
    // overflow. The division rounds down, so the shares together never exceed the width given.
    int part = static_cast<int>(static_cast<std::int64_t>(largeur) * c.Coefficient / total);
    // A column already at or beyond its maximum gets a share of 0; it is never narrowed.
    if (c.Maximum > 0) part = std::min(part, std::max(c.Maximum - actuelle, 0));
    if (part <= 0) continue;
    liste.SetLargeurColonneParNom(c.Nom, actuelle + part);
    ajoute += part;
  }
  return ajoute;
}

// ---- The window

TCustomFicheListe::TCustomFicheListe(QWidget* parent) : QWidget(parent) {}

// The composition is only pointed to, so nothing is deleted here on its account.
TCustomFicheListe::~TCustomFicheListe() = default;

void TCustomFicheListe::Afficher(QWidget*, std::uint16_t) {}

// The base has no rows to read, so it answers with an emptied list; a window with a selection
// overrides this, and RemplirAvecSelection, GarderSelection and PublierSelection all read through
// the override.
void TCustomFicheListe::RecupereSelection(TListeNumeros& liste) { Traces::ViderListe(liste); }

void TCustomFicheListe::AppliquerSelection(const TListeNumeros&) {}

bool TCustomFicheListe::RecupereRessource(std::uint32_t, std::uint32_t& numero,
                                          std::uint32_t& genre, std::uint32_t& numeroElement,
                                          std::uint32_t& genreElement) {
  // All four outputs are set even on failure, so a caller that ignores the result reads zeros and
  // not old values.
  numero = genre = numeroElement = genreElement = 0;
  return false;
}

void TCustomFicheListe::Actualiser(std::uint8_t) {}

void TCustomFicheListe::Masquer() {}

void TCustomFicheListe::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                          std::int32_t& selectionnes) {
  total = affiches = selectionnes = 0;
}

std::int32_t TCustomFicheListe::RemplirAvecTout(TArrayOfCardinal& tableau) {
  // Emptied as well as reported empty, so an array used before does not keep its old elements.
  tableau.Vider();
  return 0;
}

std::int32_t TCustomFicheListe::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  tableau.Vider();
  return 0;
}

std::int32_t TCustomFicheListe::RemplirAvecSelection(TArrayOfCardinal& tableau) {
  // The local list is initialised before use and released at the end. Its values are numbered from
  // 1 to Nombre, unlike the array's elements, which start at 0. They are added after whatever the
  // array already holds, and the count returned is that of the whole array.
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  for (std::uint32_t i = 1; i <= selection.Nombre; ++i) tableau.Ajouter(selection.Valeur(i));
  Traces::LibererListe(selection);
  return tableau.NombreElements();
}

std::string TCustomFicheListe::RecupereTitre(std::uint16_t options) const {
  return (options & 2) != 0 ? TitreLong : TitreCourt;
}

TAffichageZEM* TCustomFicheListe::RecupereAffichage() const {
  return composition_ ? composition_->Affichage : nullptr;
}

// The current work group is also the answer when the window is hosted but its display's group is
// not a TGroupeDeTravailZEM, since the cast then gives null.
std::uint8_t TCustomFicheListe::RecupereNumeroGroupeDeTravail() const {
  if (const TAffichageZEM* a = RecupereAffichage())
    if (const auto* g = dynamic_cast<const TGroupeDeTravailZEM*>(a->GroupeDeTravail()))
      return g->Numero;
  return WinAffichage::GroupeDeTravailCourant;
}

// Matches the table to the list by elimination. All records of the kind start as candidates for
// deletion, and each one found for a shown column is struck off. With records A, B, C and a list
// showing B then D, B takes rank 1, D is inserted with rank 2, and A and C are deleted.
void TCustomFicheListe::RedefinirTaillesColonnes(TXeSkinListe& liste, std::uint8_t genre,
                                                 std::span<const TLargeurs> largeurs) {
  TTableColonnes* t = WinColon::Table();
  if (!t) return;
  const std::uint8_t groupe = RecupereNumeroGroupeDeTravail();
  // The records of this list kind now.
  std::vector<std::uint32_t> anciens = t->ParNom(groupe, genre);
  // Display positions start at 1 and the widths at 0: with two sets of widths, position 3 has none
  // and its pointer is null.
  for (int p = 1; p <= liste.GetColCount(); ++p) {
    const std::string nom = Nom30(liste.NomColonneAffichee(p));
    // Only what the array holds: a column past its end keeps its widths.
    const auto i = static_cast<std::size_t>(p - 1);
    const TLargeurs* l = i < largeurs.size() ? &largeurs[i] : nullptr;
    if (const std::uint32_t n = t->Chercher(groupe, genre, nom)) {
      // Struck off by record number, so the deletion after the loop cannot take a record that is
      // still shown.
      anciens.erase(std::remove(anciens.begin(), anciens.end(), n), anciens.end());
      TColonneListe& c = *t->Article(n);
      c.Rang = p;
      if (l) std::copy(l->begin(), l->end(), c.Largeurs);
      continue;
    }
    TColonneListe c = WinColon::ModeleColonne(groupe, genre, nom);
    c.Options = 0x0F;
    c.TitreCourt = "Redéfini";
    c.TitreLong = "TCustomFicheListe.RedefinirTaillesCol...";
    c.Rang = p;
    // A new record without given widths gets the column's present width in the list for all ten
    // sizes.
    if (l)
      std::copy(l->begin(), l->end(), c.Largeurs);
    else
      std::fill(std::begin(c.Largeurs), std::end(c.Largeurs),
                liste.LargeurColonneParNom(liste.NomColonneAffichee(p)));
    // A name refused (twice in one list) simply has no record.
    t->Inserer(c);
  }
  // Done last, when every shown column has had the chance to claim its record.
  for (std::uint32_t n : anciens) t->Supprimer(n);
}

// The font and the stored widths go on first, because the width the list needs, and so the spare
// width to share, is measured from the result. The work group is the hosting display's, not
// necessarily the current one.
void TCustomFicheListe::AppliquerTaillesColonnes(TXeSkinListe& liste, std::uint8_t genre,
                                                 const TTableElargissementsColonnes* elargissements,
                                                 const TypeTailleAffichage& taille,
                                                 TRectAffichage& rect) {
  TListeMasquee masquee(liste);
  QFont police = liste.font();
  // Qt refuses a point size of 0 or less, hence the floor of 1.
  police.setPointSize(std::max(taille.TaillePolice, 1));
  liste.setFont(police);
  // The canvas carries a font of its own, so it is given the same size as the widget's.
  liste.GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  const std::uint8_t groupe = RecupereNumeroGroupeDeTravail();
  // A record has ten widths, 0 to 9; a size index of 12 would use the last one.
  const std::size_t indice = std::min<std::size_t>(taille.IndiceTaille, 9);
  {
    TReconstructionRetenue retenue(liste);
    for (int p = 1; p <= liste.GetColCount(); ++p) {
      // Turns a place in the displayed order into the column's own number; the name and the width
      // below are addressed by that number, so user reordering does not mix up widths.
      const int numero = liste.NumeroColonneAffichee(p);
      if (const TColonneListe* c =
              WinColon::ChercherColonne(groupe, genre, liste.NomColonne(numero)))
        liste.SetLargeurColonne(numero, c->Largeurs[indice]);
    }
  }
  // Measured after the block above has released the rebuild. With Left 10, a needed width of 300
  // and Right 400, the edge is 310 and 90 pixels are spare; if the widening adds 80, Right becomes
  // 390. With a needed width of 500 the edge is 510: nothing is widened and Right stays 400.
  std::int32_t droite = liste.LargeurNecessaire() + rect.Left;
  if (elargissements && droite < rect.Right)
    droite += elargissements->Elargir(liste, rect.Right - droite);
  liste.SetDefaultRowHeight(taille.HauteurLigne);
  rect.Right = std::min(droite, rect.Right);
}

// Reads the current work group, whereas RedefinirTaillesColonnes and AppliquerTaillesColonnes use
// that of the hosting display. Without a table or the placeholder record, the columns and the sort
// are left untouched.
void TCustomFicheListe::RestaurerColonnesDuGenre(TXeSkinListe& liste, std::uint8_t genre,
                                                 const std::string& nomBidon,
                                                 const std::string& colonneTri) {
  const TTableColonnes* t = WinColon::Table();
  if (!t) return;
  TListeMasquee masquee(liste);
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  // The records in rank order, from the kind's placeholder (the first).
  if (!t->Chercher(groupe, genre, nomBidon)) return;
  const std::size_t indice = std::min<std::size_t>(WinAffichage::IndiceTailleCourante, 9);
  {
    TReconstructionRetenue retenue(liste);
    // Going up the ranks puts each column in place after those that come before it.
    for (const std::uint32_t n : t->ParRang(groupe, genre)) {
      const TColonneListe& c = *t->Article(n);
      const std::string nom = c.Nom.str();
      // A record whose name is not a column of this list is passed over.
      if (liste.NumeroColonne(nom) <= 0) continue;
      liste.SetLargeurColonneParNom(nom, c.Largeurs[indice]);
      // A rank below 1 is no position: the column keeps its place but still takes its width and
      // options.
      if (c.Rang >= 1) liste.DeplacerColonne(nom, c.Rang);
      liste.SetColonneAffichableParNom(nom, (c.Options & WinColon::OptionAffichable) != 0);
      liste.AfficherColonneParNom(nom, (c.Options & WinColon::OptionAffichee) != 0);
      liste.SetColonneEditableParNom(nom, (c.Options & WinColon::OptionEditable) != 0);
    }
  }
  // Set once the rebuild has been released. An empty name leaves the sort as it is.
  if (!colonneTri.empty()) liste.SetColonneTri(1, colonneTri);
}

void TCustomFicheListe::PreparerListeRessources(TXeSkinListe& liste,
                                                const std::string& creationCourte,
                                                const std::string& creationLongue,
                                                const std::string& bulleCle) {
  liste.SetLibelleCreationCourt(creationCourte);
  liste.SetLibelleCreationLong(creationLongue);
  liste.SetAvecBoutonCle(true);
  liste.SetBulleBoutonCle(bulleCle);
  // The two handlers below accept whatever cell they are asked about.
  TZemCustomList& interne = *liste.ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  // Both bars: a list whose shown columns are wider than its panel must
  // still reach its last columns.
  liste.SetScrollBars(TScrollStyle::ssBoth);
  // The titles, then the creation row.
  liste.SetRowCount(2);
  // As many fixed rows as rows: the list starts with its titles and creation row and no data row.
  liste.SetFixedRows(2);
  // The options are read, added to and written back, so those already set on the list stay set;
  // the same goes for the grid options below.
  TZemOptions zem = liste.GetZemOptions();
  for (TZemOption o : {AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification})
    zem.Inclure(o);
  liste.SetZemOptions(zem);
  TListOptions options = liste.GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  liste.SetOptions(options);
  liste.ShowHint = true;
}

// The order of the tests matters: consultation refuses even the Delete key, and the Delete key is
// accepted without looking where the cursor is. Only a mouse release reaches the zoom grid tests.
bool TCustomFicheListe::SuppressionDemandee(const TXeSkinListe& liste) {
  if (WinFichier::EnConsultation()) return false;
  if (liste.SuppressionClavierEnCours()) return true;
  // Rows released over a zoom grid are shown there, never deleted.
  const WinCustomFicheListe::TServices& s = WinCustomFicheListe::Services;
  // This call does the drop as well as answering, so it must be made once per request. True means
  // the row was taken by the grid, hence no deletion. The cursor test below serves only when this
  // service is absent, and with neither service the deletion is made.
  if (s.DeposerSurGrilleZoom) return !s.DeposerSurGrilleZoom();
  return !s.CurseurSurGrilleZoom || !s.CurseurSurGrilleZoom();
}

void TCustomFicheListe::DisposerPanneaux(QWidget& fenetre, QWidget& titre, QWidget& panelListe,
                                         QWidget& liste, int ecart) {
  const int largeur = fenetre.width(), hauteur = fenetre.height();
  int haut = 0;
  // isVisible is false while the window itself is not shown; testing isHidden too lets a title
  // that was not hidden explicitly get its space before the first display.
  if (titre.isVisible() || !titre.isHidden()) {
    const int h = std::max(titre.sizeHint().height(), 22);
    titre.setGeometry(0, 0, largeur, h);
    haut = h + ecart;
  }
  // In a window 400 by 300 with a title hint of 18 and a gap of 4, the title is 22 high, the panel
  // starts at 26 and is 274 high, and the list is 270 high, 4 less than its panel. Heights stop at
  // 0 when the window is too small.
  panelListe.setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  liste.setGeometry(0, 0, largeur, std::max(hauteur - haut - 4, 0));
}

// The selection is copied out first because the work may replace the rows that hold it. The
// function is called without a test, so it must not be empty.
void TCustomFicheListe::GarderSelection(std::uint8_t genreListe,
                                        const std::function<void()>& travail) {
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  travail();
  // The stored selection of the kind is looked up after the work has run, so a change the work
  // made to it is taken into account.
  AppliquerSelection(selection.Nombre != 0 ? selection : WinAffichage::InfosListe(genreListe).Selection);
  Traces::LibererListe(selection);
}

void TCustomFicheListe::PublierSelection(std::uint8_t genreListe, bool actualiser,
                                         const std::function<void(std::uint32_t element)>& courante) {
  // The callback or the refresh below can lead back here; the inner call then returns at once,
  // without reading the selection again.
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  RecupereSelection(infos.Selection);
  // When nothing is selected the first element of Extraction is used. If both are empty the
  // callback is not called, but a requested refresh is still made.
  const TListeNumeros& source = infos.Selection.Nombre != 0 ? infos.Selection : infos.Extraction;
  if (source.Nombre != 0 && courante) courante(source.Valeur(1));
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
}

// The handlers keep this window and the list by address, so both must exist as long as events can
// arrive. The kind is fixed here, but the work group is asked for at each event and follows the
// window to another display.
void TCustomFicheListe::BrancherListe(TXeSkinListe& liste, std::uint8_t genre) {
  // Only the width for the current display size is stored; the other nine stay as they were. A
  // column without a record is not stored.
  liste.SurTailleColonneChangee = [this, &liste, genre](TZemCustomList&, int numero) {
    if (TColonneListe* c = WinColon::ChercherColonne(RecupereNumeroGroupeDeTravail(), genre,
                                                     liste.NomColonne(numero)))
      c->Largeurs[std::min<std::size_t>(WinAffichage::IndiceTailleCourante, 9)] =
          liste.GetLargeurColonne(numero);
  };
  // Moving one column shifts others, so the rank of each one is written again: bringing the fourth
  // to the front pushes the first three back by one.
  liste.OnColumnMoved = [this, &liste, genre](TZemCustomList&, int, int) {
    for (int n = 1; n <= liste.NombreColonnes(); ++n)
      if (TColonneListe* c = WinColon::ChercherColonne(RecupereNumeroGroupeDeTravail(), genre,
                                                       liste.NomColonne(n)))
        c->Rang = liste.PositionDansOrdre(n);
  };
  // The text is shown rows over all rows, such as "3 / 40"; the selected count is fetched but not
  // written.
  liste.SurAfficherInfos = [this, &liste](TZemCustomList&) {
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    RecupereCompteurs(total, affiches, selectionnes);
    if (TInfosLibelle* l = liste.GetLibelleExtraction())
      l->SetCaption(
          Format("%d / %d", static_cast<std::int64_t>(affiches), static_cast<std::int64_t>(total)));
  };
  liste.OnBoutonCleClick = [](TXeSkinListe&) {
    // A click that ends a cell entry does only that.
    if (Saisies::TerminerSaisieEnCours(false)) return;
    Ficcolon::OuvrirEditionDesListes();
  };
  // Nothing is changed from a list in consultation.
  const auto edition = [](TZemCustomList&, TListCoord) { return !WinFichier::EnConsultation(); };
  liste.SurRequeteCreation = edition;
  liste.SurRequeteModification = edition;
  liste.SurRequeteSuppression = edition;
  liste.SurAccederCouleursFantome = [](TZemCustomList& l, TColor& fond, TColor& texte) {
    WinCustomFicheListe::CouleursGlisser(l, fond, texte);
  };
  liste.OnMouseUp = [](TZemCustomList&, Qt::MouseButton, TShiftState, int, int) {
    WinCustomFicheListe::LimiterCurseurAuBureau();
  };
}

namespace WinCustomFicheListe {

bool MenuDeTitre(TXeSkinListe& liste, Qt::MouseButton bouton, int x, int y, const std::string& colonne,
                 QMenu& menu, const std::function<void(QMenu&)>& preparer) {
  // Each refusal comes before the menu is filled, so other clicks leave it untouched.
  if (bouton != Qt::LeftButton) return false;
  TInfosDessinListe infos;
  liste.CalculerInfosDessin(infos);
  // Starts outside the grid, so a point for which no cell is set fails the test below.
  TListCoord cellule{-1, -1};
  liste.CelluleEnPoint(x, y, cellule, infos);
  if (cellule.Y != 0 || cellule.X < 0) return false;
  // Cells count columns from 0 and displayed names from 1: cell 2 is position 3.
  if (liste.NomColonneAffichee(cellule.X + 1) != colonne) return false;
  preparer(menu);
  // Row 1 is used when there is a fixed row below the titles, otherwise the first scrolled row in
  // view.
  const QRect r = liste.RectangleCellule(cellule.X, liste.GetFixedRows() > 1 ? 1 : liste.GetTopRow());
  // QMenu::popup returns without waiting for a choice, so the menu must stay alive after this
  // function has returned.
  menu.popup(liste.ListeInterne()->viewport()->mapToGlobal(r.topLeft()));
  return true;
}

std::function<void(std::uint8_t colonne)> TriDeLaListe(std::uint8_t genreListe) {
  // Only the kind is captured. The window is looked up at each call, so the function can be kept
  // while windows come and go, and does nothing when there is none.
  return [genreListe](std::uint8_t colonne) {
    if (auto* liste = dynamic_cast<TCustomFicheListe*>(WinAffichage::InfosListe(genreListe).Liste.get()))
      liste->TrierSelonColonne(colonne);
  };
}

void DessinerTitreColonne(TZemCustomList& liste, int ligne, std::uint8_t genre,
                          const std::string& nom, const QRect& rect) {
  if (ligne != 0) return;
  TCanevas& c = liste.Canvas();
  // The canvas is used for other cells too, so its font is put back at the end.
  const QFont avant = c.Police;
  // Bold comes before the measuring, since bold text is usually wider. In a cell 100 wide the long
  // title is kept up to 90 pixels; without a record the column name itself is drawn.
  c.Police.setBold(true);
  std::string titre = nom;
  if (const TColonneListe* col =
          WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, genre, nom))
    titre = c.LargeurTexte(col->TitreLong.str()) <= rect.width() - 10 ? col->TitreLong.str()
                                                                       : col->TitreCourt.str();
  c.EcrireTexteCellule(rect, 3, 2, titre, DT_CENTER);
  c.Police = avant;
}

void CouleursGlisser(TZemCustomList& liste, std::uint32_t& fond, std::uint32_t& texte) {
  // The red component is in the low byte, as in a Windows COLORREF.
  constexpr std::uint32_t Vert = 0x008000, Rouge = 0x0000FF, Blanc = 0xFFFFFF;
  texte = Blanc;
  if (!liste.FantomeAffiche()) {
    fond = Vert;
    return;
  }
  // The cursor position is in screen coordinates and has to be converted before it is compared
  // with the list's own rectangle.
  const QPoint p = liste.mapFromGlobal(QCursor::pos());
  if (liste.rect().contains(p) || WinFichier::EnConsultation()) {
    fond = liste.CouleurSelection();
    return;
  }
  // Without the service no grid can be under the cursor, so the answer is red.
  fond = Services.CurseurSurGrilleZoom && Services.CurseurSurGrilleZoom() ? Vert : Rouge;
}

// Only sets a flag in the state shared through WinTri; the cursor itself is not touched here.
void LimiterCurseurAuBureau() { WinTri::Etat().CurseurLibre = true; }

void ToutSelectionner(std::uint8_t genreListe) {
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  // This copy of the shared pointer keeps the window alive through the calls below.
  const std::shared_ptr<IAffichageListe> l = infos.Liste;
  if (!l) return;
  TArrayOfCardinal tous;
  l->RemplirAvecTout(tous);
  Traces::ViderListe(infos.Selection);
  // Sorted insertion: rows 40 and 12 are stored as 12 and 40, so the first element of the
  // selection need not be the first row displayed.
  for (int i = 0; i < tous.NombreElements(); ++i) Traces::InsererTrie(tous.Element(i), infos.Selection);
  l->AppliquerSelection(infos.Selection);
  // Notified last, so that whoever reacts finds the new selection both stored and applied.
  if (TXeSkinListe* liste = l->RecupereListe()) liste->ListeInterne()->NotifierSelection();
}

void Initialiser() {
  Crochets::Declarer("WinCustomFicheListe::Services", "zem_ui_lists_ecrans", Services,
                     {ZEM_CROCHET(TServices, CurseurSurGrilleZoom, "FicResso"),
                      ZEM_CROCHET(TServices, DeposerSurGrilleZoom, "FicResso"),
                      ZEM_CROCHET(TServices, DeposerClasseDansParties, "FicAffParties")});
  // The occupation planning shows the resources of the list on display.
  WinAffPlanning::Services.GenreListeCourante = [] {
    return static_cast<int>(WinAffichage::GenreListeCourante());
  };
  // The function is installed, not its result: the rows are built again from the list on display
  // at each request.
  WinAffPlanning::Services.ListeCourante = &ListePourLePlanning;
  // A list kind's window, when it exists, shows or hides a column the rules
  // of availability changed.
  WinColon::Services.AfficherColonneListe = [](std::uint8_t genreListe, std::string_view nom,
                                               bool affichable, bool affiche) {
    const auto l = WinAffichage::InfosListe(genreListe).Liste;
    TXeSkinListe* liste = l ? l->RecupereListe() : nullptr;
    if (!liste) return;
    liste->SetColonneAffichableParNom(std::string(nom), affichable);
    liste->AfficherColonneParNom(std::string(nom), affiche);
  };
}

// The planning's callbacks are cleared before the rows are freed, so it cannot have them built
// again through these. A list it received earlier must no longer be read after this.
void Finaliser() {
  Services = {};
  WinColon::Services.AfficherColonneListe = nullptr;
  WinAffPlanning::Services.GenreListeCourante = nullptr;
  WinAffPlanning::Services.ListeCourante = nullptr;
  LibererLignesListePlanning();
}

}  // namespace WinCustomFicheListe
}  // namespace zem
