/*
 * Shows the archive of sent letters: a list on the left, filled for one recipient kind and one
 * period, and the selected letter, read only, on the right. The rows sit in a table kept by
 * WinAffArchiveCourrier; Actualiser fills it, AppliquerNiveau sets which rows show, and the list
 * finds a row by its rank at the current level. Ranks move with sorting, folding and level, so the
 * selection is held as row numbers in selection_ and put back by ReappliquerSelection. The kind,
 * the period and the sort columns live in a state outside the form, so they outlast it. While the
 * code itself changes rows or selection, interne_ is set so that the list's selection event is
 * ignored.
 */
#include "publish/letters/ecrans/FicAffArchiveCourrier.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinPreference.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFrame.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;
namespace F = FicAffArchiveCourrier;
using Traduction::Traduire;

// The column titles are not asked for by name below: DefinirColonnes translates the key that comes
// with each column, CleTitre.
const Traduction::TTexte TextesFicAffArchiveCourrier[] = {
    {"FicAffArchiveCourrierListeCourriers", "Liste des courriers envoyés"},
    {"FicAffArchiveCourrierClasse", "Classe"},
    {"FicAffArchiveCourrierEleve", "Elève"},
    {"FicAffArchiveCourrierDate", "Date"},
    {"FicAffArchiveCourrierNomModele", "Lettre type"},
    {"FicAffArchiveCourrierCategorie", "Catégorie"},
    {"FicAffArchiveCourrierCumul", "Nb"},
    {"FicAffArchiveCourrierResponsables", "Responsables"},
    {"FicAffArchiveCourrierHintBtnSansStat", "Les courriers, sans totaux"},
    {"FicAffArchiveCourrierHintBtnStatNiv1", "Le nombre de courriers de chaque classe"},
    {"FicAffArchiveCourrierHintBtnStatNiv2",
     "Le nombre de courriers de chaque classe et de chaque élève"},
    {"FicAffArchiveCourrierHintBtnStatNiv3", "Les totaux et tous les courriers"},
    {"FicAffArchiveCourrierRedaction", "Ouvrir la lettre en plein écran"},
    {"FicAffArchiveCourrierSelectionnezUnCourrier", "Sélectionnez un courrier pour l'afficher"},
    {"FicAffArchiveCourrierArchiveNonPresente",
     "Le fichier de ce courrier n'est plus dans le dossier des courriers envoyés"},
    {"FicAffArchiveCourrierCourriersSelectionnes", "courriers sélectionnés"},
    {"FicAffArchiveCourrierReimprimer", "Réimprimer"},
    {"FicAffArchiveCourrierSupprimer", "Supprimer"},
    {"FicAffArchiveCourrierSupprimerArchivesSelectionnees",
     "Voulez-vous supprimer les courriers sélectionnés ?"},
    {"WinConstEleves", "Élèves"},
    {"WinConstProfesseurs", "Professeurs"},
    {"WinConstResponsables", "Responsables"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
    {"WinConstTraitementEnCours", "Traitement en cours..."},
};

constexpr int HauteurLigne = 18;

// Null when the table is not built, the number is 0 or the row is gone. Callers test for it, since
// a number kept in selection_ can outlive its row.
const TLigneArchive* Ligne(std::uint32_t numero) {
  const TLigneArchive* t = A::TableArchive();
  if (!t || numero == 0 || !Xi::Vivant(t, numero)) return nullptr;
  return static_cast<const TLigneArchive*>(Xi::Article(t, numero));
}

// Shared by the painting and the hints. A total row has no date and no category, a letter row has
// no count, and an unknown column gives an empty text. With both names empty the result is empty
// too, not a lone space.
std::string TexteCellule(const TLigneArchive& l, const std::string& colonne) {
  if (colonne == "ColArcClasse") return l.Classe.str();
  if (colonne == "ColArcEleve" || colonne == "ColArcProfesseur" || colonne == "ColArcDestinataire")
    return l.Nom.str().empty() && l.Prenom.str().empty() ? std::string()
                                                         : l.Nom.str() + " " + l.Prenom.str();
  if (colonne == "ColArcDateCourrier")
    return l.EstCourrier ? FormatDateTime("dd/mm/yyyy", l.Date) : std::string();
  if (colonne == "ColArcLibelleModele") return l.LibelleModele.str();
  if (colonne == "ColArcGenreModele")
    return l.EstCourrier ? WinCourrierStructure::TexteCategorie(l.Categorie) : std::string();
  if (colonne == "ColArcCumul") return l.EstCourrier ? std::string() : IntToStr(l.Cumul);
  return {};
}

// Index into the remembered sorts. A kind above 2 uses the last entry instead of reading past the
// array: 1 gives 1, 7 gives 2.
std::size_t IndiceGenre(std::uint8_t genre) { return genre <= 2 ? genre : 2; }

}  // namespace

namespace FicAffArchiveCourrier {

// Built at the first call and kept until Finaliser resets it, so a form created again finds the
// same kind, period and sort columns.
TEtat& Etat() {
  static TEtat etat;
  return etat;
}

// The texts are added first because the form's constructor already translates its captions. The
// form itself is created only when the registered function is called.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffArchiveCourrier);
  WinArborescenceZEM::EnregistrerFiche(
      "COUR", "LET", "LISTE", {"TFicheArchiveCourrier", [] { return new TFicheArchiveCourrier; }});
}

// Deleting a null Instance does nothing. Resetting the state afterwards drops the remembered kind,
// period and sorts.
void Finaliser() {
  delete Instance;
  Instance = nullptr;
  Etat() = TEtat{};
}

}  // namespace FicAffArchiveCourrier

// Builds the controls, connects their events, then restores the remembered kind and fills the list
// for it. The controls are children of the form's panels, so Qt deletes them with the form.
TFicheArchiveCourrier::TFicheArchiveCourrier(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(F::Instance);
  setObjectName(QStringLiteral("FicheArchiveCourrier"));
  PanelArchiveCourrier = new QWidget(this);
  PanelArchiveCourrier->setObjectName(QStringLiteral("PanelArchiveCourrier"));
  DefinirPanneauPrincipal(PanelArchiveCourrier);
  PanelTitre = new TXeSkinPanelTitre(PanelArchiveCourrier);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetCaption(Traduire("FicAffArchiveCourrierListeCourriers"));
  PanelDates = new QWidget(PanelArchiveCourrier);
  PanelDates->setObjectName(QStringLiteral("PanelDates"));
  FrameDates = TXeCustomFrame::Creer<TFrameChoixDates>(PanelDates);
  CBoxProfEleve = new TXebsSkinComboBox(PanelArchiveCourrier);
  CBoxProfEleve->setObjectName(QStringLiteral("CBoxProfEleve"));
  // The value stored with an item is its recipient kind, read back by CBoxProfEleveChange. The
  // order of the items matters as well: the end of the constructor selects by position, 0 for
  // students, 1 for teachers, 2 for guardians.
  CBoxProfEleve->AjouterElement(Traduire("WinConstEleves"), CE::GenreEleve);
  CBoxProfEleve->AjouterElement(Traduire("WinConstProfesseurs"), CE::GenreProfesseur);
  CBoxProfEleve->AjouterElement(Traduire("WinConstResponsables"), CE::GenreResponsable);

  PanelListeArchive = new QWidget(PanelArchiveCourrier);
  PanelListeArchive->setObjectName(QStringLiteral("PanelListeArchive"));
  ListeArchive = new TXeSkinListe(PanelListeArchive);
  ListeArchive->setObjectName(QStringLiteral("ListeArchive"));
  ListeArchive->SetXeSkinData(Habillage(1));
  ListeArchive->SetDefaultRowHeight(HauteurLigne);
  // Button numbers 0 to 3 are the values niveau_ takes: 0 is the plain list of letters, the others
  // show totals.
  ListeArchive->SetBulleBoutonNiveau(0, Traduire("FicAffArchiveCourrierHintBtnSansStat"));
  ListeArchive->SetBulleBoutonNiveau(1, Traduire("FicAffArchiveCourrierHintBtnStatNiv1"));
  ListeArchive->SetBulleBoutonNiveau(2, Traduire("FicAffArchiveCourrierHintBtnStatNiv2"));
  ListeArchive->SetBulleBoutonNiveau(3, Traduire("FicAffArchiveCourrierHintBtnStatNiv3"));
  ListeArchive->SetLibelleTri(1, Traduire("WinConstTri1"));
  ListeArchive->SetLibelleTri(2, Traduire("WinConstTri2"));
  ListeArchive->OnBoutonNiveauClick = [this](TXeSkinListe&) { BtnStatNivClick(); };
  ListeArchive->SurTrierColonnes = [this](TXeSkinListe&, int c) {
    ListeArchiveSurTrierColonnes(c);
  };
  ListeArchive->SurSelection = [this](TZemCustomList&) {
    // Without this test, selecting rows from ReappliquerSelection would call the handler, which
    // clears selection_ while that method is still walking it.
    if (!interne_) ListeArchiveSurSelection();
  };
  ListeArchive->OnDblClick = [this](TZemCustomList&) { ListeArchiveDblClick(); };
  // The Delete key: on a letter row only.
  ListeArchive->SurRequeteSuppression = [this](TZemCustomList& liste, TListCoord c) {
    // Turns a grid row into a rank counted from 1. With one fixed title row, Y = 1 gives 1 - 1 + 1
    // = 1, the first data row.
    const TLigneArchive* l =
        Ligne(A::NumeroDuRang(niveau_, static_cast<std::uint32_t>(c.Y - liste.FixedRows() + 1)));
    return l && l->EstCourrier;
  };
  // The key goes through the button's own handler, so it asks for the same confirmation.
  ListeArchive->SurSuppression = [this](TZemCustomList&) { BtnSupprimerClick(); };
  ListeArchive->ShowHint = true;
  ListeArchive->SurAccederHint = [this](TXeSkinListe& liste, int colonne,
                                        int ligne) -> std::string {
    const TLigneArchive* l = Ligne(A::NumeroDuRang(niveau_, static_cast<std::uint32_t>(ligne)));
    // A total row has no hint. On a letter row the recipient column shows the Destinataire field
    // instead of the name in the cell.
    if (!l || !l->EstCourrier) return {};
    const std::string nom = liste.NomColonne(colonne);
    if (nom == "ColArcDestinataire") return l->Destinataire.str();
    if (nom == "ColArcDateCourrier" || nom == "ColArcProfesseur" || nom == "ColArcCumul") return {};
    return TexteCellule(*l, nom);
  };

  PanelAffichageCourrier = new QWidget(PanelArchiveCourrier);
  PanelAffichageCourrier->setObjectName(QStringLiteral("PanelAffichageCourrier"));
  BtnReImprimer = new TXebsSkinButton(PanelAffichageCourrier);
  BtnReImprimer->setObjectName(QStringLiteral("BtnReImprimer"));
  BtnReImprimer->SetCaption(Traduire("FicAffArchiveCourrierReimprimer"));
  BtnSupprimer = new TXebsSkinButton(PanelAffichageCourrier);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->SetCaption(Traduire("FicAffArchiveCourrierSupprimer"));
  BtnPleinEcran = new TXeFlatBoutonImage(PanelAffichageCourrier);
  BtnPleinEcran->setObjectName(QStringLiteral("BtnPleinEcran"));
  BtnPleinEcran->ChargerGlyphe("BtnPleinEcranOuvrir");
  BtnPleinEcran->setToolTip(VersQString(Traduire("FicAffArchiveCourrierRedaction")));
  BtnPleinEcran->hide();
  connect(BtnReImprimer, &QPushButton::clicked, this, [this] { BtnReImprimerClick(); });
  connect(BtnSupprimer, &QPushButton::clicked, this, [this] { BtnSupprimerClick(); });
  connect(BtnPleinEcran, &QToolButton::clicked, this, [this] { BtnPleinEcranClick(); });
  // Hidden for good: the selection code only changes whether these buttons are enabled and does
  // not show them again.
  if (WinFichier::EnConsultation()) {
    BtnReImprimer->hide();
    BtnSupprimer->hide();
  }
  BtnReImprimer->setEnabled(false);
  BtnSupprimer->setEnabled(false);
  PanelFondPage = new QWidget(PanelAffichageCourrier);
  PanelFondPage->setObjectName(QStringLiteral("PanelFondPage"));
  LabelFondPage = new QLabel(PanelFondPage);
  LabelFondPage->setObjectName(QStringLiteral("LabelFondPage"));
  LabelFondPage->setAlignment(Qt::AlignCenter);
  LabelFondPage->setWordWrap(true);
  WPRichText1 = new TEditeurCourrier(PanelFondPage);
  WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
  WPRichText1->setReadOnly(true);
  WPRichText1->setTextInteractionFlags(Qt::NoTextInteraction);
  // Works directly on the editor's document, so loading a letter through lettre_ replaces what
  // WPRichText1 holds. Reprinting does this as well.
  lettre_ = std::make_unique<TWinCourrier>(WPRichText1->document());
  WPRichText1->SurPeindreFiligrane = [this](QPainter& toile) {
    FicAffArchivePleinEcran::DessinerMarques(toile, *WPRichText1, *lettre_);
  };
  WPRichText1->hide();
  AfficherMessageFond(Traduire("FicAffArchiveCourrierSelectionnezUnCourrier"));

  // The kind remembered, its columns and level.
  const F::TEtat& etat = F::Etat();
  interne_ = true;
  CBoxProfEleve->SetItemIndex(etat.Genre == CE::GenreEleve        ? 0
                              : etat.Genre == CE::GenreProfesseur ? 1
                                                                  : 2);
  interne_ = false;
  // Connected only after the index is set, so restoring the remembered kind does not trigger it.
  // The call that ends the constructor does that work once.
  CBoxProfEleve->OnChange = [this](TXebsSkinComboBox&) { CBoxProfEleveChange(); };
  FrameDates->SurChangementPeriode = [this](TFrameChoixDates&, TDateTime d, TDateTime f) {
    PeriodeChangee(d, f);
  };
  CBoxProfEleveChange();
}

// Instance is cleared only when it still points to this form, so a form that has taken its place
// stays registered. The letter is released here, while the editor owning its document still
// exists; Qt deletes the child widgets later.
TFicheArchiveCourrier::~TFicheArchiveCourrier() {
  if (F::Instance == this) F::Instance = nullptr;
  lettre_.reset();
}

std::string TFicheArchiveCourrier::TitreAffichage() const {
  return Traduire("FicAffArchiveCourrierListeCourriers");
}

// Read from the remembered state, not from the combo box, so CBoxProfEleveChange must store the
// new kind before anything asks for it.
std::uint8_t TFicheArchiveCourrier::Genre() const { return F::Etat().Genre; }

// Replaces the columns by those of the current kind and gives each one a title painter and a cell
// painter. It leaves the list without data rows; AppliquerNiveau, reached through Actualiser, sets
// their number again.
void TFicheArchiveCourrier::DefinirColonnes() {
  TXeSkinListe& l = *ListeArchive;
  // Hidden by itself, not by a window not shown yet: the display is entered
  // before the main window shows its panel.
  const bool visible = !l.isHidden();
  l.hide();
  l.SupprimerColonnes();
  const std::uint8_t genre = Genre();
  for (const A::TColonneArchive& c : A::ColonnesDuGenre(genre)) {
    // Copies, because the painters that capture them are called long after this loop has ended.
    const std::string nom = c.Nom, cle = c.CleTitre;
    const auto titre = [cle](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& cv = liste.Canvas();
      cv.Police.setBold(true);
      cv.CouleurPolice = clBlack;
      cv.EcrireTexteCellule(r, 2, 2, Traduire(cle.c_str()), DT_CENTER);
    };
    const auto cellule = [this, nom](TZemCustomList& liste, int, int ligne, TListZemDrawState etat,
                                     const QRect& r) {
      // The row is looked up again at each painting, so after a sort a repaint is enough to show
      // the new order. When no row answers, nothing is drawn in the cell.
      const TLigneArchive* x = Ligne(
          A::NumeroDuRang(niveau_, static_cast<std::uint32_t>(ligne - liste.FixedRows() + 1)));
      if (!x) return;
      TCanevas& cv = liste.Canvas();
      const bool choisie = etat.Contient(gdSelected);
      // Selection comes first: a selected row gets white text and no level colour. Otherwise a
      // class total is white on the colour of level 1, and a recipient total has the colour of
      // level 2 behind it.
      if (choisie) {
        cv.CouleurPolice = clWhite;
      } else if (x->Niveau == A::NiveauClasse) {
        cv.CouleurPolice = clWhite;
        cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 1, 3);
        cv.PinceauVide = false;
      } else if (x->Niveau == A::NiveauDestinataire) {
        cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 2, 3);
        cv.PinceauVide = false;
      }
      cv.Police.setBold(!x->EstCourrier);
      // A letter with no template number has its template name in italics, and in red unless the
      // row is selected, where the text stays white.
      if (nom == "ColArcLibelleModele" && x->NumeroModele == 0 && x->EstCourrier) {
        cv.Police.setItalic(true);
        if (!choisie) cv.CouleurPolice = clRed;
      }
      const bool droite = nom == "ColArcDateCourrier" || nom == "ColArcCumul";
      cv.EcrireTexteCellule(r, 2, 2, TexteCellule(*x, nom), droite ? DT_RIGHT : DT_LEFT);
    };
    l.AjouterColonne(nom, c.Largeur, titre, nullptr, cellule, nullptr, Traduire(cle.c_str()));
  }
  l.SetRowCount(1);
  l.SetFixedRows(1);
  l.SetScrollBars(TScrollStyle::ssVertical);
  if (visible) l.show();
  Disposer();
}

// Order matters: the table first decides which rows the level shows, then the list takes their
// number, then the selection is put back, because the same row has another rank at another level.
void TFicheArchiveCourrier::AppliquerNiveau() {
  TXeSkinListe& l = *ListeArchive;
  A::AppliquerNiveau(niveau_);
  // Sort cursors are offered only on the plain list. The count column is the reverse: it shows
  // only at the levels that have total rows.
  l.SetNombreTris(niveau_ == 0 ? 2 : 0);
  if (l.NumeroColonne("ColArcCumul") > 0) l.AfficherColonneParNom("ColArcCumul", niveau_ != 0);
  interne_ = true;
  l.InitialiserLignes(static_cast<int>(A::NombreVisibles()), 2, 0);
  interne_ = false;
  ReappliquerSelection();
  Disposer();
}

// cle is 1 or 2, the place of the sort cursor, and the array starts at 0: cle 2 for kind 1 reads
// Tris[1][1]. The column is remembered by name and turned into its number for the current kind.
void TFicheArchiveCourrier::CalculerCleTri(int cle) {
  const std::uint8_t genre = Genre();
  A::CalculerCleTri(cle, genre,
                    A::NumeroColonne(genre, F::Etat().Tris[IndiceGenre(genre)][cle - 1]));
}

void TFicheArchiveCourrier::Entrer() {
  F::TEtat& etat = F::Etat();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // A date of 0 means that no period has been chosen yet, so the bounds of the year are taken.
  // They are written to the state because Actualiser reads the period there.
  if (etat.Debut == 0) etat.Debut = infos.DateDebutAnnee;
  if (etat.Fin == 0) etat.Fin = infos.DateFinAnnee;
  FrameDates->Initialiser(infos.DateDebutAnnee, infos.DateFinAnnee, infos.DateDebutAnnee,
                          infos.DateFinAnnee, etat.Debut, etat.Fin);
  Actualiser(0);
}

// Leaving frees the rows. Entrer builds them again through Actualiser.
void TFicheArchiveCourrier::Sortir() { A::DetruireTableArchive(); }

// Refills the table from the state's kind and period, then sets the level, the sort keys and the
// count of letters. The argument is not used.
void TFicheArchiveCourrier::Actualiser(std::int32_t) {
  F::TEtat& etat = F::Etat();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Another base or another year: the period brought within it.
  if (FrameDates->DebutAnnee() != infos.DateDebutAnnee ||
      FrameDates->FinAnnee() != infos.DateFinAnnee) {
    // Brings a date within the year. With a year running from 100 to 200, 50 becomes 100, 250
    // becomes 200 and 150 is unchanged.
    const auto dans = [&](TDateTime d) {
      return std::min(std::max(d, infos.DateDebutAnnee), infos.DateFinAnnee);
    };
    // A period never chosen is the whole year, not its first day: the
    // display may be refreshed before it is first entered.
    etat.Debut = etat.Debut == 0 ? infos.DateDebutAnnee : dans(etat.Debut);
    etat.Fin = etat.Fin == 0 ? infos.DateFinAnnee : dans(etat.Fin);
    FrameDates->Initialiser(infos.DateDebutAnnee, infos.DateFinAnnee, infos.DateDebutAnnee,
                            infos.DateFinAnnee, etat.Debut, etat.Fin);
  }
  A::RemplirTableArchive(Genre(), etat.Debut, etat.Fin);
  AppliquerNiveau();
  const std::uint8_t genre = Genre();
  const std::string(&tris)[2] = F::Etat().Tris[IndiceGenre(genre)];
  // A refill needs both keys again, while a click on a sort cursor recomputes only the key it
  // changed.
  A::CalculerClesTri(genre, A::NumeroColonne(genre, tris[0]), A::NumeroColonne(genre, tris[1]));
  ListeArchive->Invalider();
  // Counts letters, not total rows. The walk reads t as the current record after each move and
  // stops at the first row that is not visible, so it relies on the sort index placing visible
  // rows first.
  std::uint32_t lettres = 0;
  if (const TLigneArchive* t = A::TableArchive())
    for (bool encore = Xi::Premier(const_cast<TLigneArchive*>(t), A::IndexTri);
         encore && t->Visible; encore = Xi::Suivant(const_cast<TLigneArchive*>(t), A::IndexTri))
      if (t->EstCourrier) ++lettres;
  if (TInfosLibelle* e = ListeArchive->GetLibelleExtraction()) e->SetCaption(IntToStr(lettres));
}

// The period is stored first because Actualiser reads it from the state. The selection handler is
// then called directly, so the letter and the buttons follow the emptied selection.
void TFicheArchiveCourrier::PeriodeChangee(TDateTime debut, TDateTime fin) {
  F::Etat().Debut = debut;
  F::Etat().Fin = fin;
  Actualiser(0);
  ListeArchive->ViderSelection();
  ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::CBoxProfEleveChange() {
  const int i = CBoxProfEleve->ItemIndex();
  // No item chosen (index below 0) counts as students.
  F::Etat().Genre = i < 0 ? CE::GenreEleve : static_cast<std::uint8_t>(CBoxProfEleve->Valeur(i));
  // Emptied before the refill: Actualiser puts the selection back by number, and these numbers
  // belong to the rows of the previous kind.
  selection_.clear();
  DefinirColonnes();
  niveau_ = 0;
  ListeArchive->SetNiveauCourant(0);
  const bool eleves = Genre() == CE::GenreEleve;
  // Only students have levels with totals; the other kinds keep the plain list.
  ListeArchive->SetNombreNiveaux(eleves ? 3 : 0);
  ListeArchive->SetAvecBoutonSansCumul(eleves);
  const std::size_t g = IndiceGenre(Genre());
  ListeArchive->SetNombreTris(2);
  ListeArchive->SetColonneTri(1, F::Etat().Tris[g][0]);
  ListeArchive->SetColonneTri(2, F::Etat().Tris[g][1]);
  BtnSupprimer->setEnabled(false);
  BtnReImprimer->setEnabled(false);
  Actualiser(0);
  ListeArchive->ViderSelection();
  ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::BtnStatNivClick() {
  // Clamped before the conversion to unsigned, where a negative level would become a huge number.
  niveau_ = static_cast<std::uint32_t>(std::clamp(ListeArchive->NiveauCourant(), 0, 3));
  AppliquerNiveau();
}

// curseurs is a set of bits: 2 for the first sort cursor, 4 for the second, so 6 means both
// changed. Each new column is remembered for the current kind before its key is computed, since
// CalculerCleTri reads it from there.
void TFicheArchiveCourrier::ListeArchiveSurTrierColonnes(int curseurs) {
  const std::size_t g = IndiceGenre(Genre());
  if (curseurs & 2) {
    F::Etat().Tris[g][0] = ListeArchive->GetColonneTri(1);
    CalculerCleTri(1);
  }
  if (curseurs & 4) {
    F::Etat().Tris[g][1] = ListeArchive->GetColonneTri(2);
    CalculerCleTri(2);
  }
  ReappliquerSelection();
}

// Folds or unfolds the group of the first selected row; the plain list has no groups. The number
// of visible rows changes, so the list is sized again and the selection put back at its new ranks.
void TFicheArchiveCourrier::ListeArchiveDblClick() {
  if (niveau_ == 0 || ListeArchive->NombreLignesSelectionnees() == 0) return;
  const int ligne = ListeArchive->LigneSelectionnee(1);
  A::BasculerGroupe(A::NumeroDuRang(niveau_, static_cast<std::uint32_t>(ligne)));
  interne_ = true;
  ListeArchive->InitialiserLignes(static_cast<int>(A::NombreVisibles()), 2, 0);
  interne_ = false;
  ReappliquerSelection();
}

// Rebuilds selection_ from the ranks selected in the list, then sets the letter panel and the
// buttons. The row read last decides whether the buttons apply; a letter is displayed only when it
// is the single row selected.
void TFicheArchiveCourrier::ListeArchiveSurSelection() {
  selection_.clear();
  std::uint32_t dernier = 0;
  const int n = ListeArchive->NombreLignesSelectionnees();
  for (int i = 0; i < n; ++i) {
    const int ligne = ListeArchive->LigneSelectionnee(i + 1);
    const std::uint32_t numero = A::NumeroDuRang(niveau_, static_cast<std::uint32_t>(ligne));
    if (numero == 0) continue;
    selection_.push_back(numero);
    dernier = numero;
  }
  // Sorted and without duplicates, so front() is the lowest row number and reprinting follows the
  // order of the numbers.
  std::sort(selection_.begin(), selection_.end());
  selection_.erase(std::unique(selection_.begin(), selection_.end()), selection_.end());
  const TLigneArchive* l = Ligne(dernier);
  if (l && l->EstCourrier && selection_.size() == 1) {
    AfficherCourrierSelectionne();
  } else {
    BtnPleinEcran->setEnabled(false);
    BtnPleinEcran->hide();
    BtnSupprimer->setEnabled(false);
    BtnReImprimer->setEnabled(false);
    WPRichText1->hide();
    AfficherMessageFond(Traduire("FicAffArchiveCourrierSelectionnezUnCourrier"));
  }
  // Runs after the block above and corrects it. With two letters selected, that block hid the page
  // and disabled the buttons; here deleting and reprinting are enabled again, while the full
  // screen button stays hidden. With nothing selected l is null and the buttons stay disabled.
  if (l && l->EstCourrier) {
    const bool avec = !selection_.empty();
    BtnPleinEcran->setEnabled(avec);
    BtnSupprimer->setEnabled(avec);
    BtnReImprimer->setEnabled(avec);
  } else if (l) {
    BtnPleinEcran->setEnabled(false);
    BtnPleinEcran->hide();
    BtnSupprimer->setEnabled(false);
    BtnReImprimer->setEnabled(false);
  }
}

// The label covers the same area as the editor, so callers hide the editor first.
void TFicheArchiveCourrier::AfficherMessageFond(const std::string& texte) {
  LabelFondPage->setText(VersQString(texte));
  LabelFondPage->show();
}

// Loads the row of lowest number in the selection. If that fails, a single selection gets the
// message about the absent file, and a larger one gets its count, such as "3 courriers
// sélectionnés".
void TFicheArchiveCourrier::AfficherCourrierSelectionne() {
  if (selection_.empty()) return;
  WPRichText1->hide();
  const TLigneArchive* l = Ligne(selection_.front());
  if (l && lettre_->Charger(l->NomFichier.str())) {
    LabelFondPage->hide();
    BtnPleinEcran->show();
    WPRichText1->show();
    WPRichText1->viewport()->update();
  } else {
    BtnPleinEcran->hide();
    AfficherMessageFond(selection_.size() == 1
                            ? Traduire("FicAffArchiveCourrierArchiveNonPresente")
                            : IntToStr(static_cast<std::int64_t>(selection_.size())) + " " +
                                  Traduire("FicAffArchiveCourrierCourriersSelectionnes"));
  }
}

// Selects in the list the rows held in selection_, without changing selection_. A rank of 0 means
// the row is not shown now; its number is kept, so it is selected again once the row comes back.
void TFicheArchiveCourrier::ReappliquerSelection() {
  interne_ = true;
  ListeArchive->ViderSelection();
  for (std::uint32_t numero : selection_) {
    const std::uint32_t rang = A::RangDuNumero(niveau_, numero);
    if (rang != 0) ListeArchive->SelectionnerLigne(static_cast<int>(rang));
  }
  interne_ = false;
  ListeArchive->Invalider();
}

void TFicheArchiveCourrier::BtnReImprimerClick() {
  // A copy, so the printing walk does not depend on selection_ staying unchanged.
  const std::vector<std::uint32_t> selection = selection_;
  Patience::ExecuterEnPatientant(Traduire("WinConstTraitementEnCours"), [&] {
    for (std::uint32_t numero : selection) {
      const TLigneArchive* l = Ligne(numero);
      // Total rows and letters whose file cannot be loaded are passed over without a message.
      if (l && l->EstCourrier && lettre_->Charger(l->NomFichier.str()))
        lettre_->ImprimerSurImprimante();
    }
  });
  // Printing loaded the letters one after another into the displayed document, so the selected one
  // must be loaded again.
  AfficherCourrierSelectionne();
}

void TFicheArchiveCourrier::BtnSupprimerClick() {
  if (VclDialogue::AfficherMessage(true,
                                   Traduire("FicAffArchiveCourrierSupprimerArchivesSelectionnees"),
                                   "", gmConfirmation, TBoutonsMessage{mdbYes, mdbNo}) == mrYes)
    A::SupprimerCourriers(selection_);
  // Done whatever the answer was. selection_ is emptied before the refill so that Actualiser does
  // not look for deleted rows, and the handler is called at the end because interne_ kept the list
  // from calling it.
  interne_ = true;
  ListeArchive->ViderSelection();
  interne_ = false;
  selection_.clear();
  Actualiser(0);
  ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::BtnPleinEcranClick() {
  if (selection_.empty()) return;
  TLigneArchive* t = A::TableArchive();
  // Makes the selected row current, so that t->NomFichier below reads its file name.
  if (!t || !Xi::AllerA(t, selection_.front())) return;
  // More sent letters after the window closes than before it opened is the sign that a copy was
  // archived.
  const std::uint32_t avant = CE::Unite().Vue().Nombre();
  FicAffArchivePleinEcran::OuvrirPleinEcran(t->NomFichier.str());
  if (CE::Unite().Vue().Nombre() > avant) {
    // The copy archived: the sent letter of the highest number.
    std::uint32_t nouveau = 0;
    CE::ParcourirCourriersEnvoyes(0, [&] {
      nouveau = std::max(nouveau, CE::Unite().NumeroCourant());
      return false;
    });
    // The new letter needs a row before it can be selected, hence the refill. If the table still
    // has no row for it, the answer is 0 and the previous selection stays.
    Actualiser(0);
    const std::uint32_t ligne = A::NumeroDuCourrierEnvoye(nouveau);
    if (ligne != 0) {
      selection_ = {ligne};
      ReappliquerSelection();
    }
  }
  AfficherCourrierSelectionne();
}

// Places everything from the panel's current size and the width the list needs. It is called on a
// resize and also after a change of columns or level, which can change that width.
void TFicheArchiveCourrier::Disposer() {
  const int largeur = PanelArchiveCourrier->width(), hauteur = PanelArchiveCourrier->height();
  PanelTitre->setGeometry(2, 3, std::max(largeur - 4, 0), 23);
  PanelDates->setGeometry(2, 29, std::max(largeur - 160, 0), 40);
  FrameDates->setGeometry(PanelDates->rect());
  CBoxProfEleve->setGeometry(std::max(largeur - 150, 0), 37, 140, 24);
  const int haut = 72, corps = std::max(hauteur - haut - 2, 0);
  // The list gets the width it needs, up to the panel's width less 24. In a panel of 1000 with a
  // list of 400, the letter's panel starts at 412 and is 1000 - 400 - 20 = 580 wide.
  const int liste = std::min(ListeArchive->LargeurNecessaire(), std::max(largeur - 24, 0));
  PanelListeArchive->setGeometry(2, haut, liste, corps);
  ListeArchive->setGeometry(PanelListeArchive->rect());
  // The letter's panel: the width the list leaves, less 20 pixels.
  const int reste = std::max(largeur - liste - 20, 0);
  PanelAffichageCourrier->setGeometry(liste + 12, haut, reste, corps);
  BtnReImprimer->setGeometry(0, 0, 110, 26);
  BtnSupprimer->setGeometry(116, 0, 110, 26);
  // Kept at the right edge, but not left of 232, because the Supprimer button ends at 116 + 110 =
  // 226. A width of 580 puts it at 552.
  BtnPleinEcran->setGeometry(std::max(reste - 28, 232), 0, 26, 26);
  PanelFondPage->setGeometry(0, 32, reste, std::max(corps - 32, 0));
  LabelFondPage->setGeometry(PanelFondPage->rect());
  WPRichText1->setGeometry(PanelFondPage->rect());
}

void TFicheArchiveCourrier::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

}  // namespace zem
