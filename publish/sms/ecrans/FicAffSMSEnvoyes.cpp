#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"

#include <QLabel>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/XeFrame.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using I = TInfosAffichageSMSEnvoyes;
using Traduction::Traduire;

const Traduction::TTexte TextesAffSMSEnvoyes[] = {
    {"FicAffSMSEnvoyesTitre", "SMS envoyés"},
    {"FicAffSMSEnvoyesSupprimerSMS", "Supprimer les SMS sélectionnés"},
    {"FicAffSMSEnvoyesMAJEtat", "Mettre à jour l'état des SMS"},
    {"FicAffSMSEnvoyesCoutTotal", "Coût total de la période :"},
    {"FicAffSMSEnvoyesMAJEffectuee", "L'état des SMS a été mis à jour."},
    {"FicAffSMSEnvoyesA", "À %s"},
    {"FicAffSMSEnvoyesDerniereMAJ",
     "La dernière mise à jour de l'état des SMS date du %s, cliquez sur le bouton \"%s\" pour "
     "savoir si vos SMS ont été reçus"},
};

// The columns, in their order: name, width, title key.
struct TColonne {
  const char* Nom;
  int Largeur;
  const char* Titre;
};
constexpr int NombreColonnes = 8;
constexpr std::array<TColonne, NombreColonnes> Colonnes = {{
    {"ColDate", 150, "WinAffSMSEnvoyesDate"},
    {"ColClasse", 100, "WinAffSMSEnvoyesClasse"},
    {"ColNomDest", 150, "WinAffSMSEnvoyesDest"},
    {"ColSMSType", 200, "WinAffSMSEnvoyesSMSType"},
    {"ColTelDest", 120, "WinAffSMSEnvoyesTelDest"},
    {"ColEtat", 130, "WinAffSMSEnvoyesEtat"},
    {"ColNombre", 40, "WinAffSMSEnvoyesNb"},
    {"ColCout", 50, "WinAffSMSEnvoyesCout"},
}};
// The columns that share the spare width, with their own widths.
constexpr std::array<int, 4> ColonnesElargies = {I::ColClasse, I::ColNomDest, I::ColSMSType,
                                                 I::ColTelDest};
constexpr int HauteurLigne = 19;
constexpr int HauteurPeriode = 40;
constexpr int HauteurBas = 26;

I* InfosDeListe(const TZemCustomList& liste) { return static_cast<I*>(liste.ObjetAssocie); }

// The first column of the label of a total row of that level; the label
// runs from it to the status column.
int DebutFusion(int niveau) { return niveau - 1; }

// The rectangle a cell of a total row is drawn over: the merged span when
// the column is in it.
QRect ZoneCellule(const TZemCustomList& liste, int colonne, int niveau, const QRect& r) {
  const int debut = DebutFusion(niveau);
  if (colonne < debut || colonne > I::ColEtat) return r;
  QRect zone = r;
  const int trait = liste.ListLineWidth();
  for (int c = debut; c < colonne; ++c) zone.setLeft(zone.left() - liste.GetColWidths(c) - trait);
  for (int c = colonne + 1; c <= I::ColEtat; ++c)
    zone.setRight(zone.right() + liste.GetColWidths(c) + trait);
  return zone;
}

// The title cell of a column: bold, centred.
TProcDessinColonne DessinerTitre(int colonne) {
  return [colonne](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
    TCanevas& cv = liste.Canvas();
    cv.Police.setBold(true);
    cv.EcrireTexteCellule(r, 3, 2, Traduire(Colonnes[static_cast<std::size_t>(colonne)].Titre),
                          DT_CENTER | DT_VCENTER);
  };
}

// The text of a cell of the current row.
std::string TexteCellule(const I& infos, const TLigneSMSEnvoye& l, int colonne) {
  const bool total = l.NiveauLigne < 4;
  switch (colonne) {
    case I::ColDate:
      return infos.TexteDate();
    case I::ColNombre:
      return total ? std::to_string(l.Nombre) : std::string();
    case I::ColCout:
      return Format("%.3f", l.Cout);
    default:
      break;
  }
  if (total) return infos.TexteCumul(static_cast<std::uint8_t>(colonne));
  switch (colonne) {
    case I::ColClasse:
      return l.Classe.str();
    case I::ColNomDest:
      return l.NomDestinataire.str();
    case I::ColSMSType:
      return l.SMSTypeOuTexte.str();
    case I::ColTelDest:
      return l.Telephone.str();
    case I::ColEtat:
      return l.Etat.str();
    default:
      return {};
  }
}

// A data cell, from the row the list made current.
TProcDessinColonne DessinerCellule(int colonne) {
  return [colonne](TZemCustomList& liste, int, int, TListZemDrawState etat, const QRect& r) {
    const I* infos = InfosDeListe(liste);
    const TLigneSMSEnvoye* l = infos ? infos->LigneCourante() : nullptr;
    if (!l) return;
    TCanevas& cv = liste.Canvas();
    const bool total = l->NiveauLigne < 4;
    QRect zone = r;
    if (total) {
      cv.Police.setBold(true);
      zone = ZoneCellule(liste, colonne, l->NiveauLigne, r);
      if (infos->Niveau() != 0 && !etat.Contient(gdSelected)) {
        // The cells left of a class or recipient total's label show the
        // levels above it, quieter.
        const bool apart = colonne < DebutFusion(l->NiveauLigne);
        if (apart) {
          cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&liste);
          cv.CouleurPolice = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&liste), 4);
        } else {
          cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, l->NiveauLigne, 4);
          if (l->NiveauLigne == 1) cv.CouleurPolice = clWhite;
        }
        cv.PinceauVide = false;
        cv.RemplirRect(zone);
      }
    }
    const bool droite = colonne == I::ColNombre || colonne == I::ColCout;
    // The cells of a merged span each write the whole label: whichever is
    // painted last, the label reads the same.
    const std::string texte =
        total && colonne < DebutFusion(l->NiveauLigne) ? std::string() : TexteCellule(*infos, *l, colonne);
    cv.EcrireTexteCellule(zone, 3, 2, texte, (droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
  };
}

}  // namespace

namespace FicAffSMSEnvoyes {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffSMSEnvoyes);
  WinArborescenceZEM::EnregistrerFiche(
      "COUR", "SMS", "LISTE", {"TFicheAffSMSEnvoyes", [] { return new TFicheAffSMSEnvoyes; }});
}

void CliquerCellule(TZemCustomList& liste, int ligne) {
  I* infos = InfosDeListe(liste);
  if (!infos) return;
  infos->BasculerLigne(ligne - liste.FixedRows() + 1);
  if (Instance && TXeSkinListe::SkinListeDe(&liste) == Instance->ListeSMS) Instance->AfficherListe();
}

void Finaliser() {
  delete Instance;
  Instance = nullptr;
  DateDebutSMS = DateFinSMS = 0;
  Niveau = 1;
  ColonneTri = 0;
}

}  // namespace FicAffSMSEnvoyes

namespace F = FicAffSMSEnvoyes;

TFicheAffSMSEnvoyes::TFicheAffSMSEnvoyes(QWidget* parent)
    : TFormAffichageZEM(parent), infos_(std::make_unique<I>()) {
  RemplacerInstance(F::Instance);
  setObjectName(QStringLiteral("FicheAffSMSEnvoyes"));
  PanelSMSEnvoyes = new TXeSkinPanel(this);
  PanelSMSEnvoyes->setObjectName(QStringLiteral("PanelSMSEnvoyes"));
  PanelSMSEnvoyes->OnPreResize = [this](TZemCustomPanel&) {
    Disposer();
    AjusterColonnes();
  };
  DefinirPanneauPrincipal(PanelSMSEnvoyes);
  PanelTitre = new TXeSkinPanelTitre(PanelSMSEnvoyes);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->SetAide(false);
  PanelTitre->SetCaption(Traduire("FicAffSMSEnvoyesTitre"));
  PanelPeriode = new TXeSkinPanel(PanelSMSEnvoyes);
  PanelPeriode->setObjectName(QStringLiteral("PanelPeriode"));
  FrameChoixDates = TXeCustomFrame::Creer<TFrameChoixDates>(PanelPeriode);
  ListeSMS = new TXeSkinListe(PanelSMSEnvoyes);
  ListeSMS->setObjectName(QStringLiteral("ListeSMS"));
  PanelCoutTotal = new TXePanelArrondi(PanelSMSEnvoyes);
  PanelCoutTotal->setObjectName(QStringLiteral("PanelCoutTotal"));
  PanelCoutTotal->SetIndiceCouleur(5);
  LabelCoutTotal = new QLabel(PanelCoutTotal);
  LabelCoutTotal->setObjectName(QStringLiteral("LabelCoutTotal"));
  LabelCoutTotal->setText(VersQString(Traduire("FicAffSMSEnvoyesCoutTotal")));
  LabelValeurCoutTotal = new QLabel(PanelCoutTotal);
  LabelValeurCoutTotal->setObjectName(QStringLiteral("LabelValeurCoutTotal"));
  LabelValeurCoutTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Bold and white on the panel's dark colour.
  for (QLabel* l : {LabelCoutTotal, LabelValeurCoutTotal}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
  }
  PanelInfos = new TXeSkinPanel(PanelSMSEnvoyes);
  PanelInfos->setObjectName(QStringLiteral("PanelInfos"));
  LabelInfos = new QLabel(PanelInfos);
  LabelInfos->setObjectName(QStringLiteral("LabelInfos"));
  LabelInfos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PanelBoutons = new TXeSkinPanel(PanelSMSEnvoyes);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BtnSupprimerSMS = new TXebsSkinButton(PanelBoutons);
  BtnSupprimerSMS->setObjectName(QStringLiteral("BtnSupprimerSMS"));
  BtnSupprimerSMS->SetCaption(Traduire("FicAffSMSEnvoyesSupprimerSMS"));
  connect(BtnSupprimerSMS, &QPushButton::clicked, this, [this] { BtnSupprimerSMSClick(); });
  BtnMAJSMS = new TXebsSkinButton(PanelBoutons);
  BtnMAJSMS->setObjectName(QStringLiteral("BtnMAJSMS"));
  BtnMAJSMS->SetCaption(Traduire("FicAffSMSEnvoyesMAJEtat"));
  connect(BtnMAJSMS, &QPushButton::clicked, this, [this] { BtnMAJSMSClick(); });

  TXeSkinListe& l = *ListeSMS;
  TZemOptions o;
  o.Inclure(AvecMultiSelec);
  o.Inclure(AvecSuppression);
  o.Inclure(AvecModification);
  l.SetZemOptions(o);
  l.SetDefaultRowHeight(HauteurLigne);
  l.SetFixedCols(0);
  l.ShowHint = true;
  l.SetNombreNiveaux(4);
  l.SetAvecBoutonSansCumul(true);
  l.SetNiveauCourant(1);
  l.OnBoutonNiveauClick = [this](TXeSkinListe&) { ListeSMSBoutonNiveauClick(); };
  const auto avancer = [this](TZemCustomList& liste, TListCoord c) {
    return AllerALaLigneDeListe(liste, c.Y);
  };
  l.SurAccederAuPremier = avancer;
  l.SurAvancer = avancer;
  // The rows are walked for painting only: nothing else moves them meanwhile.
  l.SurSauverPointeurs = [](TZemCustomList&) {};
  l.SurRestaurerPointeurs = [](TZemCustomList&) {};
  l.SurSelection = [this](TZemCustomList&) { RecalculerSelection(); };
  l.SurRequeteSelection = [this](TZemCustomList& liste, TListCoord c) {
    return AllerALaLigneDeListe(liste, c.Y) && infos_->LigneCourante()->NiveauLigne == 4;
  };
  l.SurRequeteModification = [this](TZemCustomList& liste, TListCoord c) {
    return infos_->Niveau() != 0 && AllerALaLigneDeListe(liste, c.Y) &&
           infos_->LigneCourante()->NiveauLigne <= 3;
  };
  l.SurRequeteSuppression = [this](TZemCustomList& liste, TListCoord c) {
    if (WinFichier::EnConsultation() || infos_->Selection.empty()) return false;
    return ListeSMS->SuppressionClavierEnCours() ||
           (AllerALaLigneDeListe(liste, c.Y) && infos_->LigneCourante()->NiveauLigne == 4);
  };
  l.SurSuppression = [this](TZemCustomList&) { BtnSupprimerSMSClick(); };
  l.SurTrierColonnes = [this](TXeSkinListe& liste, int) {
    const std::string nom = liste.GetColonneTri(1);
    std::uint8_t c = NombreColonnes;
    for (std::size_t i = 0; i < Colonnes.size(); ++i)
      if (nom == Colonnes[i].Nom) c = static_cast<std::uint8_t>(i);
    infos_->SetColonneTri(c);
    ListeSMS->Invalider();
  };
  l.SurAutoriserHint = [](TXeSkinListe&, int, const std::string& colonne) {
    return colonne == Colonnes[I::ColSMSType].Nom;
  };
  l.SurAccederHint = [this](TXeSkinListe&, int, int ligne) -> std::string {
    if (!infos_->AllerALaLigne(ligne)) return {};
    const TLigneSMSEnvoye& x = *infos_->LigneCourante();
    return x.NiveauLigne == 4 ? WinSMS::TexteSMS(x.NumeroSMS) : std::string();
  };
  l.SurAccederInfoFantome = [this](TZemCustomList& liste, int, int ligne) -> std::string {
    if (!AllerALaLigneDeListe(liste, ligne)) return {};
    return Traduction::TraduireFormat("FicAffSMSEnvoyesA",
                                      infos_->LigneCourante()->NomDestinataire.str());
  };
  DefinirColonnes();
  resize(900, 500);
}

TFicheAffSMSEnvoyes::~TFicheAffSMSEnvoyes() {
  if (F::Instance == this) F::Instance = nullptr;
  // The list's cells read the data: the list goes first.
  ListeSMS->SetObjetAssocie(nullptr);
}

std::string TFicheAffSMSEnvoyes::TitreAffichage() const { return Traduire("FicAffSMSEnvoyesTitre"); }

bool TFicheAffSMSEnvoyes::AllerALaLigneDeListe(const TZemCustomList& liste, int ligne) const {
  return infos_->AllerALaLigne(ligne - liste.FixedRows() + 1) && infos_->LigneCourante();
}

void TFicheAffSMSEnvoyes::LibellePeriode(std::string& texte) const {
  FrameChoixDates->LibellePeriode(texte);
}

void TFicheAffSMSEnvoyes::DefinirColonnes() {
  TXeSkinListe& l = *ListeSMS;
  l.SetObjetAssocie(infos_.get());
  l.SupprimerColonnes();
  for (int i = 0; i < NombreColonnes; ++i) {
    const TColonne& c = Colonnes[static_cast<std::size_t>(i)];
    l.AjouterColonne(c.Nom, c.Largeur, DessinerTitre(i), nullptr, DessinerCellule(i),
                     [](TZemCustomList& liste, int, int ligne, bool& continuer,
                        TypeToucheDeValidation&) {
                       // No cell is ever edited.
                       continuer = false;
                       F::CliquerCellule(liste, ligne);
                     },
                     "");
  }
  l.SetRowCount(1);
  l.SetFixedRows(1);
  l.SetNombreTris(1);
  l.SetColonneTri(1, Colonnes[std::min<std::size_t>(infos_->ColonneTri(), NombreColonnes - 1)].Nom);
}

void TFicheAffSMSEnvoyes::Entrer() {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  if (F::DateDebutSMS == 0) F::DateDebutSMS = b.DateDebutAnnee;
  if (F::DateFinSMS == 0) F::DateFinSMS = b.DateFinAnnee;
  infos_->SetNiveau(F::Niveau);
  infos_->SetColonneTri(F::ColonneTri);
  ListeSMS->SetNiveauCourant(F::Niveau);
  FrameChoixDates->SurChangementPeriode = [this](TFrameChoixDates&, TDateTime d, TDateTime f) {
    ChangementPeriode(d, f);
  };
  FrameChoixDates->Initialiser(b.DateDebutAnnee, b.DateFinAnnee, b.DateDebutAnnee, b.DateFinAnnee,
                               F::DateDebutSMS, F::DateFinSMS);
  F::DateDebutSMS = FrameChoixDates->Debut();
  F::DateFinSMS = FrameChoixDates->Fin();
  DefinirColonnes();
  const bool consultation = WinFichier::EnConsultation();
  PanelInfos->setVisible(!consultation);
  PanelBoutons->setVisible(!consultation);
  Actualiser(0);
}

void TFicheAffSMSEnvoyes::Sortir() {
  F::Niveau = infos_->Niveau();
  F::ColonneTri = infos_->ColonneTri();
}

void TFicheAffSMSEnvoyes::Actualiser(std::int32_t) {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  if (FrameChoixDates->DebutAnnee() != b.DateDebutAnnee ||
      FrameChoixDates->FinAnnee() != b.DateFinAnnee) {
    // The school year changed: the period is brought back into it.
    F::DateDebutSMS = std::min(std::max(F::DateDebutSMS, b.DateDebutAnnee), b.DateFinAnnee);
    F::DateFinSMS = std::min(std::max(F::DateFinSMS, b.DateDebutAnnee), b.DateFinAnnee);
    FrameChoixDates->Initialiser(b.DateDebutAnnee, b.DateFinAnnee, b.DateDebutAnnee,
                                 b.DateFinAnnee, F::DateDebutSMS, F::DateFinSMS);
  }
  infos_->Remplir(F::DateDebutSMS, F::DateFinSMS);
  AfficherListe();
  LabelValeurCoutTotal->setText(VersQString(Format("%.3f", infos_->CoutTotal)));
  const TDateTime derniere = b.DerniereMAJSMS;
  if (derniere > 0) {
    LabelInfos->setText(VersQString(Traduction::TraduireFormat(
        "FicAffSMSEnvoyesDerniereMAJ", FormatDateTime(Regional().FormatDateCourt, derniere), BtnMAJSMS->Caption())));
  }
  // The last refresh's date shows even where the buttons do not.
  PanelInfos->setVisible(derniere > 0);
  Disposer();
}

void TFicheAffSMSEnvoyes::AfficherListe() {
  TXeSkinListe& l = *ListeSMS;
  l.ViderSelection();
  l.InitialiserLignes(infos_->NombreLignesVisibles(), 2);
  const bool plat = infos_->Niveau() == 0;
  l.SetNombreTris(plat ? 1 : 0);
  if (plat)
    l.SetColonneTri(1, Colonnes[std::min<std::size_t>(infos_->ColonneTri(), NombreColonnes - 1)].Nom);
  l.AfficherColonneParNom(Colonnes[I::ColNombre].Nom, !plat);
  AjusterColonnes();
  RecalculerSelection();
  l.Invalider();
}

void TFicheAffSMSEnvoyes::AjusterColonnes() {
  TXeSkinListe& l = *ListeSMS;
  l.hide();
  for (int c : ColonnesElargies)
    l.SetLargeurColonneParNom(Colonnes[static_cast<std::size_t>(c)].Nom,
                              Colonnes[static_cast<std::size_t>(c)].Largeur);
  const int reste = PanelSMSEnvoyes->width() - l.LargeurNecessaire();
  if (reste > 0) {
    TTableElargissementsColonnes t;
    for (int c : ColonnesElargies)
      t.AjouterColonne(Colonnes[static_cast<std::size_t>(c)].Nom, 2, 0x7FFFFFFF);
    t.Elargir(l, reste);
  }
  l.show();
}

void TFicheAffSMSEnvoyes::RecalculerSelection() {
  infos_->Selection.clear();
  const TXeSkinListe& l = *ListeSMS;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i)
    if (infos_->AllerALaLigne(l.LigneSelectionnee(i)) && infos_->LigneCourante()->NiveauLigne == 4)
      infos_->Selection.push_back(infos_->LigneCourante()->NumeroSMS);
  BtnSupprimerSMS->setEnabled(!infos_->Selection.empty());
}

void TFicheAffSMSEnvoyes::ChangementPeriode(TDateTime debut, TDateTime fin) {
  F::DateDebutSMS = debut;
  F::DateFinSMS = fin;
  Actualiser(0);
}

void TFicheAffSMSEnvoyes::ListeSMSBoutonNiveauClick() {
  infos_->SetNiveau(static_cast<std::uint8_t>(std::max(0, ListeSMS->NiveauCourant())));
  AfficherListe();
}

void TFicheAffSMSEnvoyes::BtnMAJSMSClick() {
  if (!TWinEnvoiSMS::MettreAJour(true)) return;
  Actualiser(0);
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  VclDialogue::AfficherMessage(true, Traduire("FicAffSMSEnvoyesMAJEffectuee"), "", gmInformation, ok);
}

void TFicheAffSMSEnvoyes::BtnSupprimerSMSClick() {
  if (!infos_->SupprimerSelection()) return;
  // The current display was refreshed by the deletion when it is this one.
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  if (!c || c->Fiche != this) Actualiser(0);
}

std::int32_t TFicheAffSMSEnvoyes::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  ListeSMS->SetDefaultRowHeight(taille.HauteurLigne);
  return 0;
}

void TFicheAffSMSEnvoyes::Disposer() {
  const int l = PanelSMSEnvoyes->width(), h = PanelSMSEnvoyes->height();
  int y = 0;
  const int titre = PanelTitre->sizeHint().height() > 0 ? PanelTitre->sizeHint().height() : 24;
  PanelTitre->setGeometry(0, y, l, titre);
  y += titre;
  PanelPeriode->setGeometry(0, y, l, HauteurPeriode);
  FrameChoixDates->setGeometry(PanelPeriode->rect());
  y += HauteurPeriode;
  // From the bottom: the buttons, the information line, the total cost.
  int bas = h;
  if (!PanelBoutons->isHidden()) {
    bas -= HauteurBas + 4;
    PanelBoutons->setGeometry(0, bas, l, HauteurBas + 4);
    const int lb = std::max(BtnSupprimerSMS->sizeHint().width(), 160);
    const int lm = std::max(BtnMAJSMS->sizeHint().width(), 160);
    BtnSupprimerSMS->setGeometry(4, 2, lb, HauteurBas);
    BtnMAJSMS->setGeometry(std::max(0, l - lm - 4), 2, lm, HauteurBas);
  }
  if (!PanelInfos->isHidden()) {
    // One pixel over the buttons.
    bas -= HauteurBas - 1;
    PanelInfos->setGeometry(0, bas, l, HauteurBas);
    LabelInfos->setGeometry(4, 0, std::max(0, l - 8), HauteurBas);
  }
  bas -= HauteurBas;
  PanelCoutTotal->setGeometry(0, bas, l, HauteurBas);
  const int lv = 100;
  LabelValeurCoutTotal->setGeometry(std::max(0, l - lv - 10), 0, lv, HauteurBas);
  LabelCoutTotal->setGeometry(std::max(0, l - lv - 20 - LabelCoutTotal->sizeHint().width()), 0,
                              LabelCoutTotal->sizeHint().width(), HauteurBas);
  ListeSMS->setGeometry(0, y, l, std::max(0, bas - y));
}

}  // namespace zem
