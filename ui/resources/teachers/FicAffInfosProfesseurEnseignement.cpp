#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/Exceptions.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace E = WinAffInfosProfesseurEnseignement;
namespace FI = FicAffInfosProfesseurIdent;

const Traduction::TTexte TextesFicheEnseignement[] = {
    {"FicAffInfosProfesseurEnseignementPresentationPoste", "Présentation du poste"},
    {"FicAffInfosProfesseurEnseignementDiscipline", "Discipline du poste"},
    {"FicAffInfosProfesseurEnseignementFonction", "Fonction"},
    {"FicAffInfosProfesseurEnseignementStatut", "Statut"},
    {"FicAffInfosProfesseurEnseignementNatureSupport", "Nature du support"},
    {"FicAffInfosProfesseurEnseignementSupport", "Support"},
    {"FicAffInfosProfesseurEnseignementCommentaire", "Commentaire"},
    {"FicAffInfosProfesseurEnseignementApport", "Apport (ORS)"},
    {"FicAffInfosProfesseurEnseignementDetailHeures", "Détail des heures d'enseignement"},
    {"FicAffInfosProfesseurEnseignementACP", "Activités complémentaires personnelles (ACP)"},
    {"FicAffInfosProfesseurEnseignementComplement",
     "Complément de service dans un autre établissement"},
    {"FicAffInfosProfesseurEnseignementDuree", "Durée"},
    {"FicAffInfosProfesseurEnseignementCode", "Code"},
    {"FicAffInfosProfesseurEnseignementMatiere", "Matière"},
    {"FicAffInfosProfesseurEnseignementClasseGGR", "Classes / groupes"},
    {"FicAffInfosProfesseurEnseignementEff", "Eff."},
    {"FicAffInfosProfesseurEnseignementHEns", "H. ens."},
    {"FicAffInfosProfesseurEnseignementTaux", "Taux"},
    {"FicAffInfosProfesseurEnseignementHPond", "H. pond."},
    {"FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement",
     "Total des heures d'enseignement"},
    {"FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement", "Aucune heure d'enseignement"},
    {"FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires",
     "Total des heures complémentaires"},
    {"FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire",
     "Aucune activité complémentaire"},
    {"WinAffVSProfesseurPrincipal", "Principal"},
    {"WinAffVSProfesseurSecondaire", "Secondaire"},
    {"WinAffVSProfesseurGele", "Gelé"},
};

QPointer<QWidget> hoteEnseignement;

QTableWidget* Liste(QWidget* parent, const char* nom, int colonnes) {
  auto* t = new QTableWidget(0, colonnes, parent);
  t->setObjectName(VersQString(nom));
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(18);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

// A one-row list of totals, without scroll bars.
void Totaux(QTableWidget* t) {
  t->horizontalHeader()->hide();
  t->setRowCount(1);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setFixedHeight(t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth());
}

QColor CouleurTotaux() {
  const TCouleur c = XeConstantes::JeuCouleurs(0).Couleurs[6];
  // Colours are kept as 0x00BBGGRR.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

void CelluleDeTable(QTableWidget* t, int r, int c, const std::string& texte, bool droite,
             bool total = false) {
  auto* i = new QTableWidgetItem(VersQString(texte));
  i->setTextAlignment((droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (total) {
    QFont f = i->font();
    f.setBold(true);
    i->setFont(f);
    i->setForeground(Qt::white);
    i->setBackground(CouleurTotaux());
  }
  t->setItem(r, c, i);
}

// A duration typed as "18h00", "18" or "18,50" (decimal hours): minutes, or
// -1 with the message of a text that is no duration.
std::int32_t DureeSaisie(const std::string& texte) {
  try {
    return Times::Reglages().SaisieEnMinutes
               ? TCustomTime::ChaineEnMinutes(texte)
               : TCustomTime::CentiemesEnMinutes(TCustomTime::ChaineEnCentiemes(texte));
  } catch (const EConvertError&) {
    return -1;
  }
}

}  // namespace

TFicheAffichageInfosProfesseurEnseignement::TFicheAffichageInfosProfesseurEnseignement(
    QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosProfesseurEnseignement"));
  PanelInfosProfesseurEnseignement = new QWidget(this);
  PanelInfosProfesseurEnseignement->setObjectName(QStringLiteral("PanelInfosProfesseurEnseignement"));
  auto* v = new QVBoxLayout(PanelInfosProfesseurEnseignement);
  v->setContentsMargins(0, 0, 0, 0);
  // The post.
  ZemPanelPresentationPoste = new QGroupBox(
      VersQString(Traduire("FicAffInfosProfesseurEnseignementPresentationPoste")),
      PanelInfosProfesseurEnseignement);
  ZemPanelPresentationPoste->setObjectName(QStringLiteral("ZemPanelPresentationPoste"));
  auto* g = new QGridLayout(ZemPanelPresentationPoste);
  int r = 0;
  const auto ligne = [&](const char* cle, QWidget* w, int colonne) {
    g->addWidget(new QLabel(VersQString(Traduire(cle)), ZemPanelPresentationPoste), r, colonne);
    g->addWidget(w, r, colonne + 1);
    if (colonne == 2) ++r;
  };
  const auto combo = [&](const char* nom) {
    auto* c = new TXebsSkinComboBox(ZemPanelPresentationPoste);
    c->setObjectName(VersQString(nom));
    return c;
  };
  const auto remplir = [this] { RemplirInfosEnseignementProfesseur(professeur_); };
  // A choice whose pop-up opened a window ("Nouveau", the settings) may
  // have made the display build the sheet again: the sheet shown then is
  // the one refilled.
  const auto puisRemplir = [](bool modifie) {
    namespace F = FicAffInfosProfesseurEnseignement;
    if (modifie && F::Fiche) F::Fiche->RemplirInfosEnseignementProfesseur(F::Fiche->Professeur());
    return modifie;
  };
  // The discipline and the status of the teacher shown, chosen in the
  // selection pop-up as his list's cells choose them.
  CBDiscipline = combo("CBDiscipline");
  ligne("FicAffInfosProfesseurEnseignementDiscipline",
        FI::ChampAvecBouton(CBDiscipline, BtnDiscipline, "BtnDiscipline",
                            [this, puisRemplir] {
                              return puisRemplir(WinAffProfesseur::EditerDisciplineProfesseur(professeur_).Modifie);
                            },
                            remplir),
        0);
  CBFonction = combo("CBFonction");
  ligne("FicAffInfosProfesseurEnseignementFonction",
        FI::ChampAvecBouton(CBFonction, BtnFonction, "BtnFonction",
                            &WinAffVSProfesseur::ModifierFonction, remplir),
        2);
  CBStatut = combo("CBStatut");
  ligne("FicAffInfosProfesseurEnseignementStatut",
        FI::ChampAvecBouton(CBStatut, BtnStatut, "BtnStatut",
                            [this, puisRemplir] {
                              return puisRemplir(WinAffProfesseur::ModifierStatutProfesseur(professeur_).Modifie);
                            },
                            remplir),
        0);
  CBNatureSupport = combo("CBNatureSupport");
  ligne("FicAffInfosProfesseurEnseignementNatureSupport",
        FI::ChampAvecBouton(CBNatureSupport, BtnNatureSupport, "BtnNatureSupport",
                            &WinAffVSProfesseur::ModifierNatureSupport, remplir),
        2);
  CBSupport = combo("CBSupport");
  ligne("FicAffInfosProfesseurEnseignementSupport", CBSupport, 0);
  ZemPanelApprt = new TXebsSkinEdit(ZemPanelPresentationPoste);
  ZemPanelApprt->setObjectName(QStringLiteral("ZemPanelApprt"));
  ligne("FicAffInfosProfesseurEnseignementApport", ZemPanelApprt, 2);
  PanelCommentaire = new TXebsSkinEdit(ZemPanelPresentationPoste);
  PanelCommentaire->setObjectName(QStringLiteral("PanelCommentaire"));
  PanelCommentaire->setMaxLength(255);
  g->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementCommentaire")),
                          ZemPanelPresentationPoste),
               r, 0);
  g->addWidget(PanelCommentaire, r++, 1, 1, 3);
  v->addWidget(ZemPanelPresentationPoste);
  // The hours.
  auto* heures = new QGroupBox(VersQString(Traduire("FicAffInfosProfesseurEnseignementDetailHeures")),
                               PanelInfosProfesseurEnseignement);
  heures->setObjectName(QStringLiteral("ZemPanelDetailHeures"));
  auto* vh = new QVBoxLayout(heures);
  ListeDetailHeures = Liste(heures, "ListeDetailHeures", 7);
  static const char* const Titres[] = {
      "FicAffInfosProfesseurEnseignementCode",  "FicAffInfosProfesseurEnseignementMatiere",
      "FicAffInfosProfesseurEnseignementClasseGGR", "FicAffInfosProfesseurEnseignementEff",
      "FicAffInfosProfesseurEnseignementHEns",  "FicAffInfosProfesseurEnseignementTaux",
      "FicAffInfosProfesseurEnseignementHPond"};
  static const int Largeurs[] = {80, 180, 150, 30, 50, 50, 50};
  QStringList titres;
  for (const char* t : Titres) titres << VersQString(Traduire(t));
  ListeDetailHeures->setHorizontalHeaderLabels(titres);
  for (int c = 0; c < 7; ++c) ListeDetailHeures->setColumnWidth(c, Largeurs[c] + 10);
  ListeTotaliteHeures = Liste(heures, "ListeTotaliteHeures", 4);
  Totaux(ListeTotaliteHeures);
  // The total's label over the first four columns, then one under each duration.
  ListeTotaliteHeures->setColumnWidth(0, 80 + 180 + 150 + 30 + 40);
  for (int c = 1; c < 4; ++c) ListeTotaliteHeures->setColumnWidth(c, 60);
  vh->addWidget(ListeDetailHeures, 1);
  vh->addWidget(ListeTotaliteHeures);
  v->addWidget(heures, 2);
  // The activities.
  ZemPanelAHE = new QGroupBox(VersQString(Traduire("FicAffInfosProfesseurEnseignementACP")),
                              PanelInfosProfesseurEnseignement);
  ZemPanelAHE->setObjectName(QStringLiteral("ZemPanelAHE"));
  auto* va = new QVBoxLayout(ZemPanelAHE);
  ListeAHEProfesseur = Liste(ZemPanelAHE, "ListeAHEProfesseur", 2);
  ListeAHEProfesseur->horizontalHeader()->hide();
  ListeAHEProfesseur->setColumnWidth(0, 420);
  ListeTotaliteAHEProfesseur = Liste(ZemPanelAHE, "ListeTotaliteAHEProfesseur", 2);
  Totaux(ListeTotaliteAHEProfesseur);
  ListeTotaliteAHEProfesseur->setColumnWidth(0, 420);
  va->addWidget(ListeAHEProfesseur, 1);
  va->addWidget(ListeTotaliteAHEProfesseur);
  v->addWidget(ZemPanelAHE, 1);
  // The complement of service.
  auto* complement = new QGroupBox(
      VersQString(Traduire("FicAffInfosProfesseurEnseignementComplement")),
      PanelInfosProfesseurEnseignement);
  complement->setObjectName(QStringLiteral("ZemPanelComplementService"));
  auto* gc = new QGridLayout(complement);
  ComboBoxEtablissementVS = new TXebsSkinComboBox(complement);
  ComboBoxEtablissementVS->setObjectName(QStringLiteral("ComboBoxEtablissementVS"));
  PanelDureeServiceComplementaire = new TXebsSkinEdit(complement);
  PanelDureeServiceComplementaire->setObjectName(QStringLiteral("PanelDureeServiceComplementaire"));
  gc->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementEtablissementVS")),
                           complement),
                0, 0);
  gc->addWidget(FI::ChampAvecBouton(ComboBoxEtablissementVS, BtnEtablissementVS, "BtnEtablissementVS",
                                    [this, puisRemplir] { return puisRemplir(E::ChoisirEtablissementVS(professeur_)); },
                                    remplir),
                0, 1);
  gc->addWidget(new QLabel(VersQString(Traduire("FicAffInfosProfesseurEnseignementDuree")), complement),
                0, 2);
  gc->addWidget(PanelDureeServiceComplementaire, 0, 3);
  v->addWidget(complement);
  // The overtime.
  auto* hsa = new QWidget(PanelInfosProfesseurEnseignement);
  hsa->setObjectName(QStringLiteral("PanelHSA"));
  auto* vs = new QVBoxLayout(hsa);
  LabelHSA = new QLabel(hsa);
  LabelHSA->setObjectName(QStringLiteral("LabelHSA"));
  QFont gras = LabelHSA->font();
  gras.setBold(true);
  LabelHSA->setFont(gras);
  LabelDefinitionHSA = new QLabel(hsa);
  LabelDefinitionHSA->setObjectName(QStringLiteral("LabelDefinitionHSA"));
  LabelDefinitionHSASuite = new QLabel(hsa);
  LabelDefinitionHSASuite->setObjectName(QStringLiteral("LabelDefinitionHSASuite"));
  vs->addWidget(LabelHSA);
  vs->addWidget(LabelDefinitionHSA);
  vs->addWidget(LabelDefinitionHSASuite);
  v->addWidget(hsa);

  RemplirCombos();
  namespace P = WinProfesseur;
  namespace I = WinInfosProfesseur;
  const auto surChangement = [this](TXebsSkinComboBox* c,
                                    std::function<bool(std::uint32_t)> ecrire) {
    c->OnChange = [this, ecrire](TXebsSkinComboBox& s) {
      if (remplissage_ || s.ItemIndex() < 0) return;
      const auto n = static_cast<std::uint32_t>(s.Valeur(s.ItemIndex()));
      Changer([this, ecrire, n] { return P::AllerAuProfesseur(professeur_) && ecrire(n); });
    };
  };
  surChangement(CBDiscipline, [](std::uint32_t n) {
    return P::ModifierDisciplineProfesseurCourant(n != 0 ? n : UniteTable::NumeroParDefautDe("DISCIPLINE"));
  });
  surChangement(CBFonction, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierFonctionProfInfosProfesseurCourant(n);
  });
  surChangement(CBNatureSupport, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() && I::ModifierNatureSupportInfosProfesseurCourant(n);
  });
  surChangement(CBStatut, [](std::uint32_t n) { return P::ModifierStatutProfesseurCourant(n); });
  surChangement(CBSupport, [](std::uint32_t n) {
    return I::AccederInfosProfesseurCourant() &&
           I::ModifierSupportInfosProfesseurCourant(static_cast<std::uint8_t>(n));
  });
  ComboBoxEtablissementVS->OnChange = [this](TXebsSkinComboBox& s) {
    if (remplissage_ || s.ItemIndex() < 0) return;
    const auto n = static_cast<std::uint32_t>(s.Valeur(s.ItemIndex()));
    Changer([this, n] { return E::ModifierEtablissementVS(professeur_, n); });
  };
  const auto duree = [this](TXebsSkinEdit* e, bool (*ecrire)(std::uint32_t, std::int32_t)) {
    connect(e, &QLineEdit::editingFinished, this, [this, e, ecrire] {
      if (remplissage_ || !e->isModified()) return;
      e->setModified(false);
      const std::int32_t m = DureeSaisie(DepuisQString(e->text()));
      // A text that is no duration is refused as one out of range.
      Changer([this, ecrire, m] { return ecrire(professeur_, m < 0 ? E::DureeMaximale + 1 : m); });
    });
    connect(e, &QLineEdit::returnPressed, this, [e] { if (QWidget* w = e->nextInFocusChain()) w->setFocus(Qt::TabFocusReason); });
  };
  duree(ZemPanelApprt, &E::ModifierQuotiteService);
  duree(PanelDureeServiceComplementaire, &E::ModifierDureeComplementaire);
  connect(PanelCommentaire, &QLineEdit::editingFinished, this, [this] {
    if (remplissage_ || !PanelCommentaire->isModified()) return;
    PanelCommentaire->setModified(false);
    const std::string t = DepuisQString(PanelCommentaire->text());
    Changer([this, t] { return E::ModifierCommentaire(professeur_, t); });
  });
  if (WinFichier::EnConsultation()) {
    ZemPanelPresentationPoste->setEnabled(false);
    complement->setEnabled(false);
  }
}

void TFicheAffichageInfosProfesseurEnseignement::RemplirCombos() {
  FI::RemplirCombo(*CBDiscipline, "DISCIPLINE", 3, "FicAffInfosProfesseurIdentAucune", true,
                   [](std::uint32_t n) { return WinDiscipline::NomEtLibelleDiscipline(n, "   "); });
  FI::RemplirCombo(*CBFonction, "FONCTIONPROF", 3, "FicAffInfosProfesseurIdentAucune", false, {});
  FI::RemplirCombo(*CBNatureSupport, "NATURESUPPORT", 3, "FicAffInfosProfesseurIdentAucune", false,
                   {});
  FI::RemplirCombo(*CBStatut, "STATUT", 4, nullptr, false, {});
  CBSupport->Vider();
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurPrincipal"), 0);
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurSecondaire"), 1);
  CBSupport->AjouterElement(Traduire("WinAffVSProfesseurGele"), 2);
  FI::RemplirCombo(*ComboBoxEtablissementVS, "ETABLISSEMENTVS", 3, "FicAffInfosProfesseurIdentAucun",
                   false, {});
}

void TFicheAffichageInfosProfesseurEnseignement::Changer(const std::function<bool()>& ecrire) {
  {
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    ecrire();
  }
  RemplirInfosEnseignementProfesseur(professeur_);
  if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(2).Liste) l->Actualiser(0);
}

void TFicheAffichageInfosProfesseurEnseignement::RemplirInfosEnseignementProfesseur(
    std::uint32_t professeur) {
  professeur_ = professeur;
  remplissage_ = true;
  e_ = E::CalculerEnseignement(professeur);
  TProfesseur p{};
  TInfosProfesseur i{};
  std::string quotite;
  {
    TGardePosition gp(WinProfesseur::Unite());
    TGardePosition gi(WinInfosProfesseur::Unite());
    if (professeur != 0 && WinProfesseur::AllerAuProfesseur(professeur)) {
      p = *WinProfesseur::Unite().Tampon();
      quotite = WinProfesseur::TexteQuotiteServiceProfesseurCourant();
      if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur))
        i = *WinInfosProfesseur::Unite().Tampon();
    }
  }
  RemplirCombos();
  FI::SelectionnerCombo(*CBDiscipline,
                        p.Discipline == UniteTable::NumeroParDefautDe("DISCIPLINE") ? 0 : p.Discipline);
  FI::SelectionnerCombo(*CBFonction, i.FonctionProf);
  FI::SelectionnerCombo(*CBNatureSupport, i.NatureSupport);
  FI::SelectionnerCombo(*CBStatut, p.Statut);
  if (CBStatut->ItemIndex() < 0 && CBStatut->count() > 0) CBStatut->SetItemIndex(0);
  CBSupport->SetItemIndex(i.Support <= 2 ? i.Support : -1);
  FI::SelectionnerCombo(*ComboBoxEtablissementVS, p.EtablissementVS);
  ZemPanelApprt->setText(VersQString(quotite));
  PanelCommentaire->setText(VersQString(p.Commentaire.str()));
  PanelDureeServiceComplementaire->setText(VersQString(E::TexteDuree(p.DureeComplementaireService)));
  PanelDureeServiceComplementaire->setEnabled(ComboBoxEtablissementVS->ItemIndex() > 0);
  for (TXebsSkinEdit* e : {ZemPanelApprt, PanelCommentaire, PanelDureeServiceComplementaire})
    e->setModified(false);
  // The detail and its totals.
  ListeDetailHeures->setRowCount(static_cast<int>(e_.Lignes.size()));
  int r = 0;
  for (const E::TLigneDetailHeures& l : e_.Lignes) {
    TMatiere m{};
    WinMatiere::Unite().CopierArticle(l.Matiere, &m);
    CelluleDeTable(ListeDetailHeures, r, 0, m.Code.str(), false);
    CelluleDeTable(ListeDetailHeures, r, 1, m.Libelle.str(), false);
    CelluleDeTable(ListeDetailHeures, r, 2, l.Libelle, false);
    ListeDetailHeures->item(r, 2)->setToolTip(VersQString(l.LibelleDetaille));
    CelluleDeTable(ListeDetailHeures, r, 3, std::to_string(l.Effectif), true);
    CelluleDeTable(ListeDetailHeures, r, 4, E::TexteDureeSecondes(l.Heures), true);
    CelluleDeTable(ListeDetailHeures, r, 5, E::TexteTaux(l), true);
    CelluleDeTable(ListeDetailHeures, r, 6, E::TexteHeuresPonderation(l), true);
    ++r;
  }
  const bool vide = e_.Lignes.empty();
  CelluleDeTable(ListeTotaliteHeures, 0, 0,
          Traduire(vide ? "FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement"
                        : "FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement"),
          false, true);
  CelluleDeTable(ListeTotaliteHeures, 0, 1, vide ? "" : E::TexteDureeSecondes(e_.TotalHeures), true, true);
  CelluleDeTable(ListeTotaliteHeures, 0, 2, "", true, true);
  CelluleDeTable(ListeTotaliteHeures, 0, 3, vide ? "" : E::TexteDureeSecondes(e_.TotalPonderation), true,
          true);
  // The activities; hidden when the teacher has none.
  ListeAHEProfesseur->setRowCount(static_cast<int>(e_.ACP.size()));
  r = 0;
  for (const std::uint32_t lien : e_.ACP) {
    CelluleDeTable(ListeAHEProfesseur, r, 0, E::LibelleACP(lien), false);
    CelluleDeTable(ListeAHEProfesseur, r, 1, E::TexteDuree(E::DureeACP(lien)), true);
    ++r;
  }
  CelluleDeTable(ListeTotaliteAHEProfesseur, 0, 0,
          Traduire(e_.ACP.empty() ? "FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire"
                                  : "FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires"),
          false, true);
  CelluleDeTable(ListeTotaliteAHEProfesseur, 0, 1,
          e_.ACP.empty() ? "" : E::TexteDuree(E::AHEEtDecharge(professeur)), true, true);
  ZemPanelAHE->setVisible(!e_.ACP.empty());
  // The overtime.
  LabelHSA->setText(VersQString(E::TexteHSA(E::HeuresSupplementaires(professeur))));
  LabelDefinitionHSA->setText(VersQString(Traduire("FicAffInfosProfesseurEnseignementHSA")));
  LabelDefinitionHSASuite->setText(VersQString(E::TexteDefinitionHSASuite(e_)));
  remplissage_ = false;
}

namespace FicAffInfosProfesseurEnseignement {

bool FicheEnseignementAffichee() { return Fiche != nullptr && hoteEnseignement; }

void AfficherFicheEnseignement(QWidget* panneau) {
  if (FicheEnseignementAffichee()) return;
  delete Fiche;
  Fiche = new TFicheAffichageInfosProfesseurEnseignement;
  hoteEnseignement = panneau;
  QWidget* p = Fiche->PanelInfosProfesseurEnseignement;
  p->hide();
  p->setParent(panneau);
  if (!panneau->layout()) {
    auto* l = new QVBoxLayout(panneau);
    l->setContentsMargins(5, 5, 5, 5);
  }
  panneau->layout()->addWidget(p);
  p->show();
}

void MasquerFicheEnseignement() {
  if (!Fiche) return;
  TFicheAffichageInfosProfesseurEnseignement* f = Fiche;
  Fiche = nullptr;
  hoteEnseignement = nullptr;
  f->PanelInfosProfesseurEnseignement->hide();
  f->PanelInfosProfesseurEnseignement->setParent(f);
  f->deleteLater();
}

void ActualiserFicheEnseignement(std::uint32_t professeur) {
  if (Fiche) Fiche->RemplirInfosEnseignementProfesseur(professeur);
}

void Initialiser() { Traduction::AjouterTextes(TextesFicheEnseignement); }

void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  hoteEnseignement = nullptr;
}

}  // namespace FicAffInfosProfesseurEnseignement
}  // namespace zem
