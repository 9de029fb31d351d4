/*
 * Shows the services of a GEP establishment as a list that folds on three levels, with a band for
 * editing the number of weeks. Actualiser rebuilds lignes_ from the data, while a level button or
 * a click on a row only changes which of its rows are visible; these paths end in Remplir, which
 * resets the row count and calls Disposer. Rows are painted from lignes_.Visibles(), so the count
 * must be set again whenever that set changes. The level shown is kept outside the form and
 * outlasts it.
 */
#include "exchange/gep/screens/ecrans/FicAffListeServiceGEP.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"

namespace zem {

namespace DAffListeServiceGEP {

using Traduction::Traduire;
namespace ASG = WinAffListeServiceGEP;

const Traduction::TTexte TextesAffServices[] = {
    {"FicAffListeServiceGEPServices", "Services"},
    {"FicGEPCalculServicesEnCours", "Calcul des services en cours"},
    {"FicGEPDeploiementEnCours", "Déploiement en cours"},
    {"FicGEPDiscipline", "Discipline"},
    {"FicGEPProfesseur", "Professeur"},
    {"FicGEPMatiere", "Matière"},
    {"FicGEPClassesConcernees", "Classes concernées"},
    {"FicGEPGroupe", "Groupe "},
    {"FicGEPEns", "Ens."},
    {"FicGEPModalite", "Mod."},
    {"FicAffListeServiceGEPNombreSemaines", "Nombre de semaines"},
    {"FicAffListeServiceGEPRougeSiDifferentAlternance",
     "(en rouge quand il diffère du nombre de semaines des alternances)"},
};

// The columns: their titles and widths when defined.
struct TColonneService {
  const char* Titre;
  int Largeur;
};
// Provisional widths, replaced by Disposer through LargeurColonneService. Columns count from 1 in
// the code and from 0 in this table.
constexpr std::array<TColonneService, 7> ColonnesServices{{{"FicGEPDiscipline", 92},
                                                           {"FicGEPProfesseur", 92},
                                                           {"FicGEPMatiere", 92},
                                                           {"FicGEPClassesConcernees", 92},
                                                           {"FicGEPGroupe", 92},
                                                           {"FicGEPEns", 42},
                                                           {"FicGEPModalite", 18}}};
// The widths by width size 1 to 7.
constexpr std::array<int, 7> LargeursTexteService{95, 105, 95, 130, 160, 170, 170};
constexpr std::array<int, 7> LargeursDureeService{40, 45, 55, 58, 58, 58, 58};
constexpr std::array<int, 7> LargeursModaliteService{35, 50, 50, 50, 50, 50, 53};

constexpr int MargeServices = 5, HauteurSemaines = 28;

std::size_t IndiceLargeurServices(const TypeTailleAffichage& t) {
  return static_cast<std::size_t>(std::clamp(t.IndiceLargeur, 1, 7) - 1);
}

// The third column is twice as wide as the other text columns. At size 1 the seven take 4 * 95 +
// 190 + 40 + 35 = 645.
int LargeurColonneService(int colonne, std::size_t t) {
  switch (colonne) {
    case 3:
      return 2 * LargeursTexteService[t];
    case 6:
      return LargeursDureeService[t];
    case 7:
      return LargeursModaliteService[t];
    default:
      return LargeursTexteService[t];
  }
}

// colonne runs from 1 to 7. The text of the fifth ends in a space, so the source name can follow
// it directly.
std::string TitreColonneService(int colonne) {
  // The group's column names the source right after its title.
  return colonne == 5 ? Traduire("FicGEPGroupe") + GEPStruc::NomSourceGEP()
                      : Traduire(ColonnesServices[static_cast<std::size_t>(colonne - 1)].Titre);
}

}  // namespace DAffListeServiceGEP

using namespace DAffListeServiceGEP;

namespace FicAffListeServiceGEP {
// Held in one static shared by the instances of the form, so the level chosen is found again at
// the next entry. It counts from 0 while the buttons count from 1, hence the + 1 and - 1 where the
// two meet. The reference returned lets callers write it.
std::uint8_t& NiveauAffichage() {
  static std::uint8_t niveau = 0;
  return niveau;
}
}  // namespace FicAffListeServiceGEP

TFicheAffListeServiceGep::TFicheAffListeServiceGep(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffListeServiceGep"));
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  DefinirPanneauPrincipal(PanelPrincipal);
  // Created before the rest: the list and the parent of the weeks' panel both come from it.
  Panneaux = std::make_unique<TPanneauxCorrespondanceGEP>(*PanelPrincipal, "ListeServiceGEP");
  // The combo's change refreshes the current display, this one.
  ListeServiceGEP = Panneaux->Liste;
  XeSkinListeSimple::Preparer(*ListeServiceGEP, 19, 1, false);
  PanelSemainesGEP = new QWidget(Panneaux->PanelBoutons);
  PanelSemainesGEP->setObjectName(QStringLiteral("PanelSemainesGEP"));
  LabelSemainesGEP = new QLabel(PanelSemainesGEP);
  LabelSemainesGEP->setObjectName(QStringLiteral("LabelSemainesGEP"));
  PanelNbSemainesGEP = new QPushButton(PanelSemainesGEP);
  PanelNbSemainesGEP->setObjectName(QStringLiteral("PanelNbSemainesGEP"));
  PanelNbSemainesGEP->setFlat(true);
  LabelRougeSIDifferentAlternance = new QLabel(PanelSemainesGEP);
  LabelRougeSIDifferentAlternance->setObjectName(QStringLiteral("LabelRougeSIDifferentAlternance"));
  connect(PanelNbSemainesGEP, &QPushButton::clicked, this, [this] { PanelNbSemainesGEPClick(); });
  for (int c = 1; c <= 7; ++c)
    ListeServiceGEP->AjouterColonne(
        std::to_string(c), ColonnesServices[static_cast<std::size_t>(c - 1)].Largeur,
        [c](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          const QFont avant = cv.Police;
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 2, 1, TitreColonneService(c), DT_CENTER | DT_VCENTER);
          cv.Police = avant;
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // Asked for again at each paint, because a fold or a rebuild changes the rows that are
          // visible.
          const std::vector<const ASG::TLigneServiceGEP*> v = lignes_.Visibles();
          const int rang = ligne - l.FixedRows();
          if (rang < 0 || static_cast<std::size_t>(rang) >= v.size()) return;
          const ASG::TLigneServiceGEP& x = *v[static_cast<std::size_t>(rang)];
          TCanevas& cv = l.Canvas();
          // A row with Service at 0 is a total and is drawn in bold. The weight is set in both
          // cases, so a plain row drawn after a total does not inherit it.
          cv.Police.setBold(x.Service == 0);
          if (!l.EstSelectionnee(rang + 1)) {
            // Colours of the list's set by kind of row; the cells that
            // repeat the row above in its own text colour.
            const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
            // In a teacher's total the first cell repeats, in a service row the first two; these
            // take colour 3 of the set for their text, the others black. The background is 1 for a
            // service row and for the first cell of a teacher's total, 2 for the rest of that
            // total and 4 for the other totals.
            const bool repete = (x.EstTotalProfesseur() && c == 1) || (x.Service != 0 && c <= 2);
            const int fond = x.Service != 0 || (x.EstTotalProfesseur() && c == 1) ? 1
                             : x.EstTotalProfesseur()                             ? 2
                                                                                  : 4;
            cv.CouleurPinceau = CouleurDuJeu(jeu, fond);
            cv.CouleurPolice = repete ? CouleurDuJeu(jeu, 3) : clBlack;
          }
          cv.EcrireTexteCellule(r, 2, 1, ASG::TexteCellule(x, c),
                                (c == 6 ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
        },
        nullptr, {});
  ListeServiceGEP->SetNombreNiveaux(3);
  ListeServiceGEP->OnBoutonNiveauClick = [this](TXeSkinListe& l) {
    BtnGEPNivClick(l.NiveauCourant());
  };
  // A click on a row folds or unfolds what its total holds; nothing is
  // entered.
  ListeServiceGEP->ListeInterne()->OnMouseUp = [this](TZemCustomList& l, Qt::MouseButton bouton,
                                                      TShiftState, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    int colonne = -1, ligne = -1;
    l.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < l.FixedRows()) return;
    Cliquer(ligne - l.FixedRows() + 1);
  };
  ListeServiceGEP->ShowHint = true;
  ListeServiceGEP->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    const std::vector<const ASG::TLigneServiceGEP*> v = lignes_.Visibles();
    if ((colonne < 2 || colonne > 4) || ligne <= 0 || static_cast<std::size_t>(ligne) > v.size())
      return std::string();
    return ASG::TexteCellule(*v[static_cast<std::size_t>(ligne - 1)], colonne);
  };
}

TFicheAffListeServiceGep::~TFicheAffListeServiceGep() = default;

void TFicheAffListeServiceGep::Entrer() {
  actif_ = true;
  // Set before Actualiser, whose layout reads whether this panel is hidden.
  PanelSemainesGEP->setVisible(ASG::AvecConstantesGEP());
  Actualiser(0);
}

void TFicheAffListeServiceGep::Sortir() {
  lignes_ = {};
  actif_ = false;
}

// The order counts. The establishments are filled in before the current one is read, and the
// weeks' texts are set before Remplir, because Disposer measures them to place the labels.
void TFicheAffListeServiceGep::Actualiser(std::int32_t) {
  Panneaux->PanelTitre->SetCaption(Traduire("FicAffListeServiceGEPServices") + " " +
                                   GEPStruc::NomSourceGEP());
  Panneaux->RemplirEtablissements();
  const std::uint32_t etablissement = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  Patience::ExecuterEnPatientant(Traduire("FicGEPCalculServicesEnCours"), [&] {
    lignes_.Construire(etablissement, FicAffListeServiceGEP::NiveauAffichage());
  });
  MettreAJourSemaines();
  ListeServiceGEP->SetNiveauCourant(FicAffListeServiceGEP::NiveauAffichage() + 1);
  Remplir();
}

void TFicheAffListeServiceGep::Remplir() {
  ListeServiceGEP->ViderSelection();
  ListeServiceGEP->InitialiserLignes(static_cast<int>(lignes_.NombreVisibles()));
  ListeServiceGEP->Invalider();
  Disposer();
}

// Buttons 1 to 3 stand for levels 0 to 2. ChangerNiveau works on the rows already built, and the
// level is stored so that the next Actualiser builds at it. Pressing the button of the current
// level does nothing, so rows folded by hand stay as they are.
void TFicheAffListeServiceGep::BtnGEPNivClick(int bouton) {
  if (bouton < 1 || bouton > 3) return;
  const auto niveau = static_cast<std::uint8_t>(bouton - 1);
  if (niveau == FicAffListeServiceGEP::NiveauAffichage()) return;
  Patience::ExecuterEnPatientant(Traduire("FicGEPDeploiementEnCours"),
                                 [&] { lignes_.ChangerNiveau(niveau); });
  FicAffListeServiceGEP::NiveauAffichage() = niveau;
  ListeServiceGEP->SetNiveauCourant(bouton);
  Remplir();
}

// The test on 1 comes before the conversion: 0 - 1 turned into std::size_t would be a huge index.
// When lignes_.Cliquer answers false, the list is left untouched and keeps its selection.
void TFicheAffListeServiceGep::Cliquer(int ligne) {
  if (ligne < 1 || !lignes_.Cliquer(static_cast<std::size_t>(ligne - 1))) return;
  Remplir();
}

// The number turns red and the remark appears only when the GEP weeks differ from
// NombreSemainesBase. In consultation the panel is disabled, so its button takes no click.
void TFicheAffListeServiceGep::MettreAJourSemaines() {
  const std::int32_t semaines = ASG::NombreSemainesGEP();
  const bool egal = semaines == ASG::NombreSemainesBase();
  LabelSemainesGEP->setText(VersQString(Traduire("FicAffListeServiceGEPNombreSemaines") + " " +
                                        GEPStruc::NomSourceGEP()));
  LabelRougeSIDifferentAlternance->setText(
      VersQString(Traduire("FicAffListeServiceGEPRougeSiDifferentAlternance")));
  PanelNbSemainesGEP->setText(VersQString(IntToStr(semaines)));
  QPalette p = PanelNbSemainesGEP->palette();
  p.setColor(QPalette::ButtonText, egal ? Qt::black : Qt::red);
  PanelNbSemainesGEP->setPalette(p);
  LabelRougeSIDifferentAlternance->setVisible(!egal);
  PanelSemainesGEP->setEnabled(!WinFichier::EnConsultation());
}

// texte goes in with the present number and is read back after the entry. If the entry is not
// confirmed, or the text is not a whole number, nothing is changed.
void TFicheAffListeServiceGep::PanelNbSemainesGEPClick() {
  if (WinFichier::EnConsultation() || !ASG::AvecConstantesGEP()) return;
  std::string texte = IntToStr(ASG::NombreSemainesGEP());
  TypeToucheDeValidation touche;
  const QRect zone = PanelNbSemainesGEP->rect().adjusted(2, 2, -2, -2);
  if (!Saisies::SaisirNombre(PanelNbSemainesGEP, Saisies::stEntier, zone, "99", false, true, true,
                             Saisies::ToucheValidationRetour, touche, texte, false))
    return;
  int valeur = 0;
  if (TryStrToInt(texte, valeur)) ValiderNombreSemaines(valeur);
}

// Repeats the guards of the click so that the rule holds for a direct call too. The refresh that
// follows recomputes the services and, through MettreAJourSemaines, the number and its colour.
void TFicheAffListeServiceGep::ValiderNombreSemaines(std::int32_t semaines) {
  if (WinFichier::EnConsultation() || !ASG::AvecConstantesGEP()) return;
  ASG::ModifierNombreSemainesGEP(semaines);
  Actualiser(0);
}

void TFicheAffListeServiceGep::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                  const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  const bool visible = ListeServiceGEP->isVisible();
  ListeServiceGEP->hide();
  QFont f = ListeServiceGEP->font();
  f.setPointSize(taille.TaillePolice);
  ListeServiceGEP->setFont(f);
  ListeServiceGEP->SetDefaultRowHeight(taille.HauteurLigne);
  if (visible) ListeServiceGEP->show();
  Disposer();
}

void TFicheAffListeServiceGep::Disposer() {
  const std::size_t t = IndiceLargeurServices(Taille());
  int besoin = 4;
  for (int c = 1; c <= 7; ++c) {
    ListeServiceGEP->SetLargeurColonne(c, LargeurColonneService(c, t));
    besoin += LargeurColonneService(c, t);
  }
  // As wide as the columns plus 4, but no wider than the panel: at size 1 a panel of 800 gives
  // 649, and one of 600 gives 600.
  const int largeur = std::min(besoin, std::max(PanelPrincipal->width(), 0));
  Panneaux->PanelFenetre->setGeometry(0, 0, largeur, PanelPrincipal->height());
  // The weeks' panel along the bottom: its labels as wide as their texts.
  int x = 0;
  // Places widgets from left to right. x moves on by the text width plus 12, so a text of 100
  // gives a widget of 102 and the next one starts at 112.
  const auto placer = [&x](QWidget* w, int haut, int largeurTexte) {
    w->setGeometry(x, haut, largeurTexte + 2, 20);
    x += largeurTexte + 2 + 10;
  };
  placer(LabelSemainesGEP, 4,
         LabelSemainesGEP->fontMetrics().horizontalAdvance(LabelSemainesGEP->text()));
  placer(PanelNbSemainesGEP, 6,
         PanelNbSemainesGEP->fontMetrics().horizontalAdvance(PanelNbSemainesGEP->text()) + 8);
  placer(LabelRougeSIDifferentAlternance, 4,
         LabelRougeSIDifferentAlternance->fontMetrics().horizontalAdvance(
             LabelRougeSIDifferentAlternance->text()));
  std::vector<QWidget*> bas;
  // isHidden tells whether the panel itself was hidden, whereas isVisible is also false while its
  // parents are not yet shown; in that case the band must still get its 28 pixels.
  if (!PanelSemainesGEP->isHidden()) bas.push_back(PanelSemainesGEP);
  Panneaux->Disposer(MargeServices, bas.empty() ? 0 : HauteurSemaines, bas);
}

namespace FicAffListeServiceGEP {

// The level goes back to 0 here and not in Sortir, which is why it lasts from one visit to the
// next.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffServices);
  NiveauAffichage() = 0;
  WinArborescenceZEM::EnregistrerFiche(
      "GEP", "SERV", "LISTE",
      {"TFicheAffListeServiceGep", [] { return new TFicheAffListeServiceGep; }});
}

void Finaliser() {}

}  // namespace FicAffListeServiceGEP
}  // namespace zem
