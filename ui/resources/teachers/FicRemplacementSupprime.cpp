/*
 * Shows a list of absences in two columns, sorts the rows it is given, sizes the window around
 * them and reports to the object set by SetProprietaire. The constructor wires the cell drawing to
 * liste_ through ElementDeLaLigne. A selection goes out as AllerAAbsence with the teacher and the
 * week, and destruction as FenetreRemplacementsSupprimesFermee; without an owner set, both are
 * silent. Initialiser has to register the texts before a window is built, since the constructor
 * already reads the captions.
 */
#include "ui/resources/teachers/FicRemplacementSupprime.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicRemplacementSupprimeTitre", "Liste des absences avec remplacements supprimés"},
    {"FicRemplacementSupprimeFermer", "&Fermer"},
    {"WinConstProfesseur", "Professeur"},
    {"WinConstDate", "Date"},
};

// Pixels left around the list: the window width adds it on both sides, and the width the caption
// needs has it taken off twice.
constexpr int Marge = 6;

}  // namespace

namespace FicRemplacementSupprime {
void Initialiser() { Traduction::AjouterTextes(Textes); }
}  // namespace FicRemplacementSupprime

TFicheRemplacementSupprime::TFicheRemplacementSupprime(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheRemplacementSupprime"));
  SetCaption(Traduire("FicRemplacementSupprimeTitre"));
  ListeAbsence = new TXeSkinListe(Client());
  ListeAbsence->setObjectName(QStringLiteral("ListeAbsence"));
  BtnFermer = new TXebsSkinButton(Client());
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicRemplacementSupprimeFermer"));
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  // ligne counts the fixed title row, so with one fixed row list row 1 draws liste_[0]; a row
  // without an item stays blank.
  const auto colonne = [this](bool dates) {
    return [this, dates](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      if (const TLigneRemplacementSupprime* e = ElementDeLaLigne(ligne - l.FixedRows()))
        l.Canvas().EcrireTexteCellule(r, 2, 4, dates ? e->TexteDates : e->TexteProfesseur, DT_LEFT);
    };
  };
  const auto titre = [](const char* cle) {
    return [cle](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne == 0) l.Canvas().EcrireTexteCellule(r, 0, 5, Traduire(cle), DT_LEFT);
    };
  };
  ListeAbsence->AjouterColonne("NomProfesseur", 200, titre("WinConstProfesseur"), nullptr,
                               colonne(false), nullptr, "");
  ListeAbsence->AjouterColonne("Date", 100, titre("WinConstDate"), nullptr, colonne(true), nullptr, "");
  ListeAbsence->SetRowCount(1);
  ListeAbsence->SetFixedRows(1);
  ListeAbsence->SurSelection = [this](TZemCustomList&) { ListeAbsenceSurSelection(); };
  // An empty list still runs the whole sizing, so the window has its 5-line geometry before the
  // real rows come.
  SetListeAbsences({});
}

TFicheRemplacementSupprime::~TFicheRemplacementSupprime() {
  if (proprietaire_) {
    // Moved to a local first: the owner stays alive during the call, and proprietaire_ is already
    // empty if the call comes back to this window.
    const std::shared_ptr<IProprietaireRemplacementsSupprimes> p = std::move(proprietaire_);
    p->FenetreRemplacementsSupprimesFermee();
  }
}

void TFicheRemplacementSupprime::SetProprietaire(
    std::shared_ptr<IProprietaireRemplacementsSupprimes> proprietaire) {
  // Ownership is shared, so the owner lives at least as long as the window holds it; one that is
  // replaced gets no closing call.
  proprietaire_ = std::move(proprietaire);
}

void TFicheRemplacementSupprime::SetListeAbsences(std::vector<TLigneRemplacementSupprime> liste) {
  liste_ = std::move(liste);
  // The teachers extracted first, then by name and first name; an absence
  // by its start.
  void* h = WinProfesseur::Unite().Handle();
  std::stable_sort(liste_.begin(), liste_.end(),
                   [h](const TLigneRemplacementSupprime& a, const TLigneRemplacementSupprime& b) {
                     const std::uint32_t ra = Xi::RangDe(h, a.Professeur, WinProfesseur::IndexExtraits);
                     const std::uint32_t rb = Xi::RangDe(h, b.Professeur, WinProfesseur::IndexExtraits);
                     if (ra != rb) return ra < rb;
                     return a.Debut < b.Debut;
                   });
  // Only the height follows this number: 3 absences are given 5 lines, 12 get 12 and 40 get 20,
  // while the list still receives the full count.
  lignes_ = std::clamp(static_cast<int>(liste_.size()), 5, 20);
  ListeAbsence->InitialiserLignes(static_cast<int>(liste_.size()), 0);
  const int hauteurLigne = ListeAbsence->GetDefaultRowHeight();
  const int ascenseur = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // One row more than lignes_ for the titles, and one pixel per line; 5 lines of 18 pixels give 6
  // * 18 + 5 = 113 before the frame and the scroll bar.
  const int hauteur = 2 * ListeAbsence->LargeurCadre() + (lignes_ + 1) * hauteurLigne + lignes_ * 1 +
                      ascenseur;
  // Wide enough for the columns, and for the caption to be read whole.
  QFont police = PanelTitre()->font();
  police.setBold(true);
  const int titre = QFontMetrics(police).horizontalAdvance(VersQString(Caption())) + 60;
  // The dates, the longest read whole too.
  int dates = 100;
  const QFontMetrics mesure(ListeAbsence->font());
  for (const TLigneRemplacementSupprime& e : liste_)
    dates = std::max(dates, mesure.horizontalAdvance(VersQString(e.TexteDates)) + 2 * 2 + 4);
  // The window is two margins wider than the list, hence the subtraction. With dates at 150, a
  // frame of 1 and a scroll bar of 16 the columns need 376; a caption needing 560 asks for 548 and
  // wins.
  const int largeur = std::max(200 + dates + 8 + 2 * ListeAbsence->LargeurCadre() + ascenseur,
                               titre - 2 * Marge);
  ListeAbsence->setGeometry(Marge, Marge, largeur, hauteur);
  // "Date" takes what the list has left.
  ListeAbsence->SetLargeurColonneParNom("Date", std::max(100, largeur - 200 - ascenseur - 8));
  const int hb = std::max(BtnFermer->sizeHint().height(), 24);
  // The button's right edge lines up with the list's. The list must be placed before it, and the
  // window sized last, as each reads the geometry of the one before.
  BtnFermer->setGeometry(Marge + largeur - 100, ListeAbsence->geometry().bottom() + 3, 100, hb);
  SetClientSize(largeur + 2 * Marge, BtnFermer->geometry().bottom() + 3);
}

const TLigneRemplacementSupprime* TFicheRemplacementSupprime::ElementDeLaLigne(int indice) const {
  // The title row arrives here as -1 and gets null. The pointer aims into liste_, so it does not
  // outlive the next SetListeAbsences.
  return indice >= 0 && static_cast<std::size_t>(indice) < liste_.size()
             ? &liste_[static_cast<std::size_t>(indice)]
             : nullptr;
}

void TFicheRemplacementSupprime::ListeAbsenceSurSelection() {
  if (ListeAbsence->NombreLignesSelectionnees() < 1) return;
  // The list counts its rows from 1 here and liste_ from 0. When several rows are selected, only
  // the first is followed.
  const TLigneRemplacementSupprime* e = ElementDeLaLigne(ListeAbsence->LigneSelectionnee(1) - 1);
  if (e && proprietaire_) proprietaire_->AllerAAbsence(e->Professeur, e->Semaine);
}

// Deletion waits for the event loop because the click is still being handled by a button inside
// this window; the destructor then tells the owner. The window must therefore be allocated with
// new.
void TFicheRemplacementSupprime::BtnFermerClick() { deleteLater(); }

}  // namespace zem
