/*
 * Builds a list of SMS templates drawn straight from a table object, and an editor for the text of
 * the selected one. The table's NumeroCourant links the two sides: LireSelection sets it from the
 * list, AfficherLignes selects it again once the rows are remade, and AfficherEdition shows its
 * text. The form keeps a second number, edite_, for the template whose text is in the editor, and
 * MemoTexteExit saves under that number. The save therefore has to run before anything refills the
 * table, moves the selection or replaces the text. Entrer prepares the list, its columns and the
 * merge fields before the first Actualiser.
 */
#include "publish/sms/ecrans/FicAffSMSType.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Registered by Initialiser. The placeholders must stay in step with the Format calls: %d takes
// the number 160 in ConstruireEdition, %s the template's name in AfficherEdition.
const Traduction::TTexte TextesFicAffSMSType[] = {
    {"FicAffSMSTypeTitre", "Modèles de SMS"},
    {"FicAffSMSTypeInfos",
     "Un SMS compte au plus %d caractères, une fois les champs remplacés par leurs valeurs."},
    {"FicAffSMSTypeSelectionnez", "Sélectionnez un modèle de SMS dans la liste"},
    {"FicAffSMSTypeTousLesSMS", "Tous les modèles de SMS"},
    {"FicAffSMSTypeNouveauCourt", "Nouveau"},
    {"FicAffSMSTypeNouveauLong", "Créer un modèle de SMS"},
    {"FicAffSMSTypeEditionTitre", "Texte du modèle %s"},
    {"FicAffSMSTypeAjoutNomProf", "Nom du professeur"},
    {"FicAffSMSTypeAjoutNomResp", "Nom du responsable"},
    {"FicAffSMSTypeAjoutNomEleve", "Nom de l'élève"},
};

// The name fields the name buttons insert, by kind of recipient.
const char* const ClesBaliseNom[3] = {"RubriqueCourrierZEMBaliseCivNomProf",
                                      "RubriqueCourrierZEMBaliseCivNomResp",
                                      "RubriqueCourrierZEMBalisePrenomNomEle"};

constexpr int HauteurLigneModeles = 19;

TFicheAffSMSType* InstanceAffSMSType = nullptr;

// The row of a list's grid row (null for the title and creation rows).
const TAffSMSType* LigneDeGrille(TZemCustomList& l, TTableAffSMSType& t, int ligne) {
  // Table ranks start at 1, after the fixed rows. With two fixed rows, grid row 2 is rank 1 and
  // grid row 5 is rank 4, while rows 0 and 1 give null, so callers test the result.
  return ligne >= l.FixedRows() ? t.ArticleAuRang(ligne - l.FixedRows() + 1) : nullptr;
}

void DessinerTitre(TZemCustomList& l, const QRect& r, const char* cle) {
  TCanevas& c = l.Canvas();
  c.Police.setBold(true);
  c.EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
}

// A heading row, whatever the column: bold, its kind's heading in the name
// column, on the list's colour 2 unless selected.
bool DessinerCumul(TZemCustomList& l, const TAffSMSType& a, int rang, bool colonneLibelle,
                   const QRect& r) {
  // A false result leaves the cell untouched, and the caller goes on to draw it as a template's.
  if (!a.LigneCumul) return false;
  TCanevas& c = l.Canvas();
  // The brush is left as it stands on a selected row, so that a selected heading still looks
  // selected.
  if (!l.EstSelectionnee(rang)) c.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&l).Couleurs[2];
  c.Police.setBold(true);
  // Columns other than the name write an empty text, so the kind's heading appears once in the
  // row.
  c.EcrireTexteCellule(
      r, 3, 2, colonneLibelle ? WinAffSMSType::LibelleGenreSMSType(a._GenreDestinataire) : "",
      DT_LEFT);
  return true;
}

// The mark of the default template: our own drawing of a tick.
void DessinerMarqueDefaut(TCanevas& c, const QRect& r) {
  // The tick fits a box of 11 by 11 centred in the cell: in a cell 60 wide and 19 high it starts
  // 24 from the left and 4 from the top.
  const int x = r.left() + (r.width() - 11) / 2, y = r.top() + (r.height() - 11) / 2;
  c.CouleurCrayon = 0x007800;  // dark green
  c.Ligne(QPoint(x + 1, y + 5), QPoint(x + 4, y + 9));
  c.Ligne(QPoint(x + 4, y + 9), QPoint(x + 10, y + 1));
}

}  // namespace

namespace FicAffSMSType {

// The kind is written only when an entry of the menu is chosen; on false the caller's value is
// unchanged by this function's own menu.
bool ChoisirGenre(const std::vector<std::uint8_t>& genres, std::uint8_t& genre) {
  if (Services.ChoisirGenre) return Services.ChoisirGenre(genres, genre);
  QMenu menu;
  // Each entry carries its kind as data, so the answer depends neither on the entry's position nor
  // on its translated text.
  for (const std::uint8_t g : genres)
    menu.addAction(VersQString(WinCourrierStructure::TexteLongDestinataire(g)))
        ->setData(static_cast<int>(g));
  const QAction* choisie = menu.exec(QCursor::pos());
  // The menu returns null when it is closed without a choice.
  if (!choisie) return false;
  genre = static_cast<std::uint8_t>(choisie->data().toInt());
  return true;
}

// The mode of use decides the number of fixed rows, and the rest of the code counts from it: the
// title alone in consultation, the title and the creation row otherwise. A change here moves the
// rank LigneDeGrille computes and the row the name entry takes for a creation.
void PreparerListe(TXeSkinListe& liste) {
  const bool consultation = WinFichier::EnConsultation();
  TZemOptions o;
  if (!consultation) {
    o.Inclure(AvecCreation);
    o.Inclure(AvecSuppression);
    o.Inclure(AvecModification);
  }
  liste.SetZemOptions(o);
  liste.SetLibelleCreationCourt(Traduire("FicAffSMSTypeNouveauCourt"));
  liste.SetLibelleCreationLong(Traduire("FicAffSMSTypeNouveauLong"));
  liste.SetDefaultRowHeight(HauteurLigneModeles);
  liste.SetFixedRows(consultation ? 1 : 2);
}

// The column procedures keep a plain pointer to the table and a copy of the refresh function, so
// the table must live as long as the list can draw or be edited.
void PreparerColonnes(TXeSkinListe& liste, TTableAffSMSType& table, bool toutesLesColonnes,
                      int largeurLibelle, std::function<void()> actualiser) {
  TTableAffSMSType* t = &table;
  // The display calls this at each entry; without the removal the columns would be added a second
  // time.
  liste.SupprimerColonnes();
  liste.SetObjetAssocie(t);
  liste.AjouterColonne(
      "LibelleSMSType", largeurLibelle,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitre(l, r, "WinAffSMSTypeLibelle");
      },
      nullptr,
      [t](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const TAffSMSType* a = LigneDeGrille(l, *t, ligne);
        if (!a) return;
        const TAffSMSType copie = *a;
        if (!DessinerCumul(l, copie, ligne - l.FixedRows() + 1, true, r))
          l.Canvas().EcrireTexteCellule(r, 3, 2, copie.Libelle.str(), DT_LEFT);
      },
      [t, actualiser](TZemCustomList& l, int col, int ligne, bool& continuer,
                      TypeToucheDeValidation& touche) {
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        // The creation row is the last fixed row, row 1 when there are two. It keeps number 0 and
        // an empty starting text, whereas a template's row brings its own number and name.
        const bool creation = ligne == l.FixedRows() - 1;
        std::uint32_t numero = 0;
        std::string texte;
        if (!creation) {
          const TAffSMSType* a = LigneDeGrille(l, *t, ligne);
          // A heading row belongs to no single template, so it has no name to edit.
          if (!a || a->LigneCumul) return;
          numero = a->NumeroArticle;
          texte = a->Libelle.str();
        }
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 20, true, true,
                                              nullptr, touche, texte))
          return;
        // Number 0 stands for a template to create. The kinds shown by the filter and the chooser
        // go along with the name, for the case where a new template needs its kind. The refresh
        // runs only after a successful change, and only if a function was given, since calling an
        // empty std::function throws.
        if (WinAffSMSType::ValiderLibelle(numero, texte, t->GenresAffiches, &ChoisirGenre) &&
            actualiser)
          actualiser();
      },
      "");
  // With toutesLesColonnes false the list keeps the name column alone, still with its creation and
  // renaming.
  if (!toutesLesColonnes) return;
  liste.AjouterColonne(
      "CategorieSMSType", 140,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitre(l, r, "WinAffSMSTypeCategorie");
      },
      nullptr,
      [t](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const TAffSMSType* a = LigneDeGrille(l, *t, ligne);
        if (!a) return;
        const TAffSMSType copie = *a;
        const int rang = ligne - l.FixedRows() + 1;
        // Headings are dealt with first, because the category text and secondary colour below are
        // for template rows.
        if (DessinerCumul(l, copie, rang, false, r)) return;
        if (!l.EstSelectionnee(rang)) l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
        l.Canvas().EcrireTexteCellule(
            r, 3, 2, WinCourrierStructure::TexteLongDestinataire(copie._GenreDestinataire), DT_LEFT);
      },
      nullptr, "");
  liste.AjouterColonne(
      "EstDefautSMSType", 60,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        DessinerTitre(l, r, "WinAffSMSTypeDefaut");
      },
      nullptr,
      [t](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const TAffSMSType* a = LigneDeGrille(l, *t, ligne);
        if (!a) return;
        const TAffSMSType copie = *a;
        if (DessinerCumul(l, copie, ligne - l.FixedRows() + 1, false, r)) return;
        // The cell is filled by hand because the mark is only two lines and many rows have none;
        // no text is written here.
        l.Canvas().RemplirRect(r);
        // The rows are a picture taken when the table was last filled, so the template's existence
        // is checked before its default state is read.
        if (WinSMSType::ExisteSMSType(copie.NumeroArticle) &&
            WinSMSType::EstDefautSMSType(copie.NumeroArticle))
          DessinerMarqueDefaut(l.Canvas(), r);
      },
      [t](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        const TAffSMSType* a = LigneDeGrille(l, *t, ligne);
        if (!a || a->LigneCumul) return;
        // This column refreshes the whole display itself instead of using the function received,
        // which serves the name column.
        if (WinAffSMSType::BasculerDefaut(a->NumeroArticle))
          WinAffichage::ActualiserAffichage(false, 0, 0, 1);
      },
      "");
  // The name is the one column entered on the creation row.
  liste.SetOrdreSaisie(1, 1);
}

// A template named "Absence" gives "Absence - " followed by the long name of its kind. A null row
// or a heading gives an empty string.
std::string InfoFantome(const TAffSMSType* ligne) {
  if (!ligne || ligne->LigneCumul) return {};
  return ligne->Libelle.str() + " - " +
         WinCourrierStructure::TexteLongDestinataire(ligne->_GenreDestinataire);
}

// Services is declared as a hook point and then reset to no chooser, so ChoisirGenre uses its own
// menu until a screen installs one. The form itself is only registered here, with a function that
// creates it when called.
void Initialiser() {
  Crochets::Declarer("FicAffSMSType::Services", "zem_publish_sms_ecrans", Services,
                     {ZEM_CROCHET_PROVISOIRE(TServices, ChoisirGenre)});
  Services = TServices{};
  Traduction::AjouterTextes(TextesFicAffSMSType);
  WinArborescenceZEM::EnregistrerFiche("COUR", "LETSMSTYPE", "SMS", {"TFicheAffSMSType", [] {
                                         return new TFicheAffSMSType;
                                       }});
}

// Drops the installed chooser, along with whatever its function object holds.
void Finaliser() { Services = TServices{}; }

}  // namespace FicAffSMSType

// --- The shared list and editing side -----------------------------------------

TEditionSMSType::TEditionSMSType() : table_(std::make_unique<TTableAffSMSType>()) {
  // One field set for each kind of recipient, indexed by the kind's number from 0 to 2. They stay
  // unconfigured until ConfigurerRubriques.
  for (auto& r : rubriques_) r = std::make_unique<TRubriquesCourrierZEM>();
}

// Defined here and not in the header, where TRubriquesCourrierZEM is only declared: the unique_ptr
// members need the complete type to destroy it.
TEditionSMSType::~TEditionSMSType() = default;

// The widgets belong to the parents received, and this class keeps plain pointers to them. The
// procedures given to the list capture this object, so it must outlive the list's events; the
// button connections end with contexte.
void TEditionSMSType::ConstruireEdition(QWidget* parentListe, QWidget* parentEdition,
                                        QObject* contexte) {
  ListeSMSType = new TXeSkinListe(parentListe);
  ListeSMSType->setObjectName(QStringLiteral("ListeSMSType"));
  ListeSMSType->SetXeSkinData(Habillage(1));
  ListeSMSType->SurSelection = [this](TZemCustomList&) { ListeSMSTypeSurSelection(); };
  // One test serves both selection and modification: the title row, the creation row and the
  // headings answer false, since they hold no template.
  const auto ligneDeModele = [this](TZemCustomList& l, TListCoord c) {
    const TAffSMSType* a = LigneDeGrille(l, *table_, c.Y);
    return a && !a->LigneCumul;
  };
  ListeSMSType->SurRequeteSelection = ligneDeModele;
  ListeSMSType->SurRequeteModification = ligneDeModele;
  ListeSMSType->SurSuppression = [this](TZemCustomList&) { ListeSMSTypeSurSuppression(); };
  ListeSMSType->SurAccederInfoFantome = [this](TZemCustomList& l, int, int ligne) {
    return FicAffSMSType::InfoFantome(LigneDeGrille(l, *table_, ligne));
  };
  PanelSurSelection = new QWidget(parentEdition);
  PanelSurSelection->setObjectName(QStringLiteral("PanelSurSelection"));
  PanelTitreEditionSMS = new TXeSkinPanelTitre(PanelSurSelection);
  PanelTitreEditionSMS->setObjectName(QStringLiteral("PanelTitreEditionSMS"));
  PanelTitreEditionSMS->SetBoutonFermer(false);
  MemoTexte = new QPlainTextEdit(PanelSurSelection);
  MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
  PanelInfosSMS = new QLabel(PanelSurSelection);
  PanelInfosSMS->setObjectName(QStringLiteral("PanelInfosSMS"));
  PanelInfosSMS->setWordWrap(true);
  PanelInfosSMS->setText(VersQString(Format(Traduire("FicAffSMSTypeInfos"), 160)));
  PanelBalises = new QWidget(PanelSurSelection);
  PanelBalises->setObjectName(QStringLiteral("PanelBalises"));
  BtnAjoutNom1 = new TXebsSkinButton(PanelBalises);
  BtnAjoutNom1->setObjectName(QStringLiteral("BtnAjoutNom1"));
  BtnAjoutNom2 = new TXebsSkinButton(PanelBalises);
  BtnAjoutNom2->setObjectName(QStringLiteral("BtnAjoutNom2"));
  // Both buttons share one handler, which reads the kind from the button's "genre" property, set
  // by AfficherEdition each time a template is shown.
  for (TXebsSkinButton* b : {BtnAjoutNom1, BtnAjoutNom2})
    QObject::connect(b, &QPushButton::clicked, contexte, [this, b] { BtnAjoutNomClick(*b); });
  // Needs the editor and the button panel, so it comes after their creation.
  AppliquerModeUtilisation();
  PanelSurSelection->hide();
}

void TEditionSMSType::AppliquerModeUtilisation() {
  const bool consultation = WinFichier::EnConsultation();
  MemoTexte->setReadOnly(consultation);
  PanelBalises->setVisible(!consultation);
}

void TEditionSMSType::ConfigurerRubriques() {
  for (std::uint8_t g = 0; g < 3; ++g)
    rubriques_[g]->Configurer(g, FicAffSMSType::CategorieAutre, FicAffSMSType::ModeSMS);
}

// Reads the rank against the rows as they now stand, so it must run before the table is refilled
// or filtered; afterwards the same rank could mean another template. No selection, or a heading,
// gives 0.
void TEditionSMSType::LireSelection() {
  const int rang = ListeSMSType->ListeInterne()->LigneSelectionnee(1);
  const TAffSMSType* a = rang > 0 ? table_->ArticleAuRang(rang) : nullptr;
  table_->NumeroCourant = a && !a->LigneCumul ? a->NumeroArticle : 0;
}

void TEditionSMSType::AfficherLignes() {
  ListeSMSType->ViderSelection();
  ListeSMSType->InitialiserLignes(table_->NombreLignesAffichees(), 0, 0);
  // Templates shown, then templates in all: " 3 / 12 " when the filter keeps 3 out of 12. Headings
  // are counted as rows above, but this caption uses the template counts.
  ListeSMSType->GetLibelleExtraction()->SetCaption(
      Format(" %d / %d ", table_->NombreSMSTypeAffiches(), table_->NombreSMSType()));
  // The number is set aside and cleared first, so a template that was deleted or filtered out
  // leaves 0 behind, and the editing side then closes.
  const std::uint32_t courant = table_->NumeroCourant;
  table_->NumeroCourant = 0;
  // The search goes by template number, not by old rank, because creating, renaming or filtering
  // can move the row.
  for (int r = 1; courant != 0 && r <= table_->NombreLignesAffichees(); ++r)
    if (const TAffSMSType* a = table_->ArticleAuRang(r); a && a->NumeroArticle == courant) {
      ListeSMSType->SelectionnerLigne(r);
      table_->NumeroCourant = courant;
      break;
    }
  ListeSMSType->ListeInterne()->Invalider();
}

bool TEditionSMSType::AfficherEdition(bool avecEleve) {
  const std::uint32_t n = table_->NumeroCourant;
  const TAffSMSType* a = n != 0 ? table_->ArticleDuNumero(n) : nullptr;
  // Both checks are needed: the number must have a row in this table and still exist among the
  // templates, whose text is read below.
  if (!a || !WinSMSType::ExisteSMSType(n)) {
    PanelSurSelection->hide();
    return false;
  }
  const std::uint8_t genre = a->_GenreDestinataire;
  PanelTitreEditionSMS->SetCaption(Format(Traduire("FicAffSMSTypeEditionTitre"), a->Libelle.str()));
  {
    // Showing the template's text is no change of the user's.
    const QSignalBlocker bloque(MemoTexte);
    MemoTexte->setPlainText(VersQString(WinSMSType::TexteSMSType(n)));
  }
  // BtnAjoutNomClick reads this property back to choose the field set, so it must change together
  // with the caption.
  BtnAjoutNom1->setProperty("genre", static_cast<int>(genre));
  BtnAjoutNom1->SetCaption(Traduire(genre == WinSMSType::GenreProfesseur ? "FicAffSMSTypeAjoutNomProf"
                                    : genre == WinSMSType::GenreResponsable
                                        ? "FicAffSMSTypeAjoutNomResp"
                                        : "FicAffSMSTypeAjoutNomEleve"));
  // Field sets exist only up to the student's kind; a higher one gets no name button.
  BtnAjoutNom1->setVisible(genre <= WinSMSType::GenreEleve);
  BtnAjoutNom2->setProperty("genre", static_cast<int>(WinSMSType::GenreEleve));
  BtnAjoutNom2->SetCaption(Traduire("FicAffSMSTypeAjoutNomEleve"));
  // A message to a guardian may also name the student, which the first button does not offer
  // there. For the other kinds one button is enough.
  BtnAjoutNom2->setVisible(genre == WinSMSType::GenreResponsable && avecEleve);
  PanelSurSelection->show();
  return true;
}

// The heights stack from the top: title, name buttons, length notice, then the editor with what
// remains. With a height of 230 the editor gets 140 when the buttons are there and 170 in
// consultation, where the notice moves up into their place.
void TEditionSMSType::DisposerEdition(int largeur, int hauteur) {
  PanelTitreEditionSMS->setGeometry(0, 0, largeur, 20);
  PanelBalises->setGeometry(0, 24, largeur, 26);
  const int b1 = std::max(BtnAjoutNom1->sizeHint().width(), 120);
  BtnAjoutNom1->setGeometry(0, 0, b1, 24);
  BtnAjoutNom2->setGeometry(b1 + 4, 0, std::max(BtnAjoutNom2->sizeHint().width(), 120), 24);
  // Asks whether the buttons would show if PanelSurSelection did. Plain isVisible would answer
  // false while the editing side is hidden, and the layout would leave no room for them.
  const int haut = PanelBalises->isVisibleTo(PanelSurSelection) ? 54 : 24;
  PanelInfosSMS->setGeometry(0, haut, largeur, 34);
  MemoTexte->setGeometry(0, haut + 36, largeur, std::max(hauteur - haut - 36, 0));
}

void TEditionSMSType::BtnAjoutNomClick(TXebsSkinButton& bouton) {
  const int k = bouton.property("genre").toInt();
  // The kind indexes both rubriques_ and ClesBaliseNom, hence the bounds. A read-only editor is
  // tested too, since inserting through its cursor would still change the text.
  if (k < 0 || k > 2 || MemoTexte->isReadOnly()) return;
  const TRubriques* groupe = rubriques_[k]->GroupeDuDestinataire(static_cast<std::uint8_t>(k));
  // The field is looked up by its translated name, so the key's text must match a name in the
  // group. With no such field, or an empty tag, the click does nothing.
  const TRubriqueItem* r = groupe ? groupe->RubriqueDeNom(Traduire(ClesBaliseNom[k])) : nullptr;
  if (!r || r->Balise().empty()) return;
  MemoTexte->textCursor().insertText(VersQString(r->Balise()));
  // Gives the focus back to the editor, so that leaving it later saves the inserted field through
  // eventFilter.
  MemoTexte->setFocus();
}

// --- The templates' display --------------------------------------------------

TFicheAffSMSType::TFicheAffSMSType(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffSMSType"));
  RemplacerInstance(InstanceAffSMSType);
  PanelSMSType = new TXeSkinPanel(this);
  PanelSMSType->setObjectName(QStringLiteral("PanelSMSType"));
  PanelListeSMS = new QWidget(PanelSMSType);
  PanelListeSMS->setObjectName(QStringLiteral("PanelListeSMS"));
  PanelTitreListeSMS = new TXeSkinPanelTitre(PanelListeSMS);
  PanelTitreListeSMS->setObjectName(QStringLiteral("PanelTitreListeSMS"));
  PanelTitreListeSMS->SetBoutonFermer(false);
  PanelTitreListeSMS->SetCaption(Traduire("FicAffSMSTypeTitre"));
  PanelCBExtraction = new QWidget(PanelListeSMS);
  PanelCBExtraction->setObjectName(QStringLiteral("PanelCBExtraction"));
  CBExtraction = new TXebsSkinComboBox(PanelCBExtraction);
  CBExtraction->setObjectName(QStringLiteral("CBExtraction"));
  CBExtraction->SetDropDownCount(8);
  CBExtraction->OnChange = [this](TXebsSkinComboBox&) { CBExtractionChange(); };
  PanelEditionSMS = new QWidget(PanelSMSType);
  PanelEditionSMS->setObjectName(QStringLiteral("PanelEditionSMS"));
  LabelMessage = new QLabel(PanelEditionSMS);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->setText(VersQString(Traduire("FicAffSMSTypeSelectionnez")));
  ConstruireEdition(PanelListeSMS, PanelEditionSMS, this);
  // The editor is created by ConstruireEdition, so the filter can only be installed after it.
  MemoTexte->installEventFilter(this);
  setWindowTitle(VersQString(Traduire("FicAffSMSTypeTitre")));
  DefinirPanneauPrincipal(PanelSMSType);
}

TFicheAffSMSType::~TFicheAffSMSType() {
  // Cleared only when it still points to this form, so destroying an older form does not forget a
  // newer one.
  if (InstanceAffSMSType == this) InstanceAffSMSType = nullptr;
}

// The filter goes back to all kinds at each entry. Entry 0 is all templates and entry g + 1 is
// kind g, an order AppliquerFiltre relies on. The fixed rows, the columns and the field sets have
// to be ready before Actualiser fills and shows the list.
void TFicheAffSMSType::Entrer() {
  CBExtraction->Vider();
  CBExtraction->AjouterElement(Traduire("FicAffSMSTypeTousLesSMS"));
  for (std::uint8_t g = 0; g < 3; ++g)
    CBExtraction->AjouterElement(WinCourrierStructure::TexteLongDestinataire(g));
  CBExtraction->SetItemIndex(0);
  // The display is kept from one base to the next, opened in consultation or not.
  AppliquerModeUtilisation();
  FicAffSMSType::PreparerListe(*ListeSMSType);
  FicAffSMSType::PreparerColonnes(*ListeSMSType, *table_, true, 200,
                                  [] { WinAffichage::ActualiserAffichage(false, 0, 0, 1); });
  ConfigurerRubriques();
  Actualiser(0);
}

void TFicheAffSMSType::Actualiser(std::int32_t) {
  // The text being typed is kept before the rows are made again.
  MemoTexteExit();
  // The selection is read while the list still matches the old rows; Remplir then replaces them,
  // and AfficherLignes finds the same template again by its number.
  LireSelection();
  table_->Remplir();
  AppliquerFiltre();
}

// Same order as a refresh, but without refilling the table: only the choice of rows shown changes.
void TFicheAffSMSType::CBExtractionChange() {
  MemoTexteExit();
  LireSelection();
  AppliquerFiltre();
}

void TFicheAffSMSType::AppliquerFiltre() {
  const int choix = CBExtraction->ItemIndex();
  // One bit for each kind: entry 1 gives 1 (kind 0), entry 2 gives 2 (kind 1), entry 3 gives 4
  // (kind 2). Entry 0, or no entry at all, shows every kind.
  table_->SetGenresAffiches(choix <= 0 ? TTableAffSMSType::TousLesGenres
                                       : static_cast<std::uint8_t>(1u << (choix - 1)));
  AfficherLignes();
  Afficher();
}

void TFicheAffSMSType::Afficher() {
  const bool modele = AfficherEdition(true);
  // Set only once the editor holds that template's text. Until then edite_ still names the
  // previous one, which lets MemoTexteExit save to the right template although NumeroCourant has
  // already moved.
  edite_ = modele ? table_->NumeroCourant : 0;
  LabelMessage->setVisible(!modele);
  // Laid out last, since the width the list needs and the presence of the name buttons may have
  // changed.
  Disposer();
}

// May be called at any time and more than once: it does nothing when no template is shown, when
// the editor is read-only, or when the template has been deleted since its text was loaded.
void TFicheAffSMSType::MemoTexteExit() {
  if (edite_ == 0 || MemoTexte->isReadOnly() || !WinSMSType::ExisteSMSType(edite_)) return;
  std::string texte = DepuisQString(MemoTexte->toPlainText());
  if (texte.size() > 255) texte.resize(255);
  // Compared first, so that merely passing through the editor writes nothing.
  if (texte != WinSMSType::TexteSMSType(edite_)) WinSMSType::ModifierTexteSMSType(edite_, texte);
  // What the table kept (its first 160 characters).
  const QString garde = VersQString(WinSMSType::TexteSMSType(edite_));
  // Replaced only when it differs, because setPlainText sends the cursor back to the start and
  // clears the undo history.
  if (MemoTexte->toPlainText() != garde) MemoTexte->setPlainText(garde);
}

// The save comes first because Afficher replaces the editor's content with the text of the newly
// selected template.
void TFicheAffSMSType::ListeSMSTypeSurSelection() {
  MemoTexteExit();
  LireSelection();
  Afficher();
}

void TFicheAffSMSType::ListeSMSTypeSurSuppression() {
  MemoTexteExit();
  // Refreshed only when the deletion took place. The refresh tries to save again, but stops at the
  // existence test once the template is gone.
  if (table_->SupprimerSMSType(table_->NumeroCourant)) Actualiser(0);
}

bool TFicheAffSMSType::eventFilter(QObject* objet, QEvent* e) {
  // Only watches the event and passes it on, so the editor still handles its own loss of focus.
  if (objet == MemoTexte && e->type() == QEvent::FocusOut) MemoTexteExit();
  return TFormAffichageZEM::eventFilter(objet, e);
}

std::int32_t TFicheAffSMSType::GetTailleNecessaire(const TypeTailleAffichage&) {
  // Every size class takes the whole area.
  return 0;
}

void TFicheAffSMSType::DefinirEmplacement(const TypeTailleAffichage& taille,
                                          const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  // Runs after the base class has placed the form, because the layout starts from the main panel's
  // size.
  Disposer();
}

void TFicheAffSMSType::Disposer() {
  const int l = PanelSMSType->width(), h = PanelSMSType->height();
  // The list takes the width it needs, at least 200 but never more than the panel. In a panel 1000
  // wide, a list needing 400 leaves the editing side at 410 with 590; in one only 150 wide the
  // list takes all 150 and the editing side gets 0.
  const int largeurListe = std::min(std::max(ListeSMSType->LargeurNecessaire(), 200), l);
  PanelListeSMS->setGeometry(0, 0, largeurListe, h);
  PanelTitreListeSMS->setGeometry(0, 0, largeurListe, 20);
  PanelCBExtraction->setGeometry(0, 22, largeurListe, 24);
  CBExtraction->setGeometry(2, 0, std::max(largeurListe - 4, 0), 22);
  ListeSMSType->setGeometry(0, 48, largeurListe, std::max(h - 48, 0));
  const int x = largeurListe + 10, le = std::max(l - x, 0);
  PanelEditionSMS->setGeometry(x, 0, le, h);
  LabelMessage->setGeometry(0, 0, le, h);
  PanelSurSelection->setGeometry(0, 0, le, h);
  // The editing side stops at a height of 230 even in a taller panel, so the editor does not
  // stretch to the bottom for a short text.
  DisposerEdition(le, std::min(h, 230));
}

}  // namespace zem
