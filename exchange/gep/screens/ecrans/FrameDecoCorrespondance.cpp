/*
 * Opens the modal lists in which the user picks an imported record, and installs those lists into
 * the services that other modules call. A selection object holds the rows, the filter and the
 * choice; the frame forwards the list's questions to it, and the list asks it for each cell's
 * text. Cancelling gives false, while validating gives true with a number that may be 0, so
 * callers must test the result before using the number. The filter's state outlives each frame in
 * a variable that the constructor reads and the destructor writes.
 */
#include "exchange/gep/screens/ecrans/FrameDecoCorrespondance.h"

#include <memory>

#include "exchange/gep/import/GEPStruc.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/Canevas.h"
#include "ui/lists/DessinsGEPClasses.h"
#include "ui/lists/FicListeMatiere.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

constexpr Traduction::TTexte TextesCadre[] = {
    {"FrameDecoCBSansCorrespondance", "Afficher uniquement les éléments sans correspondance"},
};

constexpr int MargeCadre = 4;

const TXebsSkinData* HabillageProgramme() { return Habillage(1); }

// The cell's style set on the list's canvas before its text is written.
void DefinirGras(TXeSelec& selec, bool gras) {
  // The canvas font is shared by the cells drawn in turn, so both drawing paths set the style in
  // both directions; setting only bold would let it spill onto the cells drawn next.
  QFont& police = selec.ListeChoix->GetCanvas().Police;
  if (police.bold() != gras) police.setBold(gras);
}

}  // namespace

// ---- The frame

TFrameDecoCorrespondanceGEP::TFrameDecoCorrespondanceGEP(TSelecRessourcesGEP& selection,
                                                         QWidget* parent)
    : TXeDecoSelec(parent), selection_(selection) {
  setObjectName(QStringLiteral("FrameDecoCorrespondanceGEP"));
  CBSansCorrespondance = new TXeSkinCheckBox(this);
  CBSansCorrespondance->setObjectName(QStringLiteral("CBSansCorrespondance"));
  CBSansCorrespondance->SetCaption(Traduction::Traduire("FrameDecoCBSansCorrespondance"));
  // The remembered state goes into the selection before the list first runs, so that the first
  // filling is already filtered. The box is then ticked without notification, because the click
  // handler would ask for a new listing from a frame not yet attached to a list.
  selection_.SansCorrespondance = FrameDecoCorrespondance::SansCorrespondanceMemorise;
  CBSansCorrespondance->SetCheckedSansNotification(selection_.SansCorrespondance);
  CBSansCorrespondance->OnClick = [this](TXeCustomCBRB& s) { CBSansCorrespondanceClick(s); };
  // With a size hint of 300 by 20, the box sits at (4, 4) and the frame is 28 high and at least
  // 308 wide.
  const QSize taille = CBSansCorrespondance->sizeHint();
  CBSansCorrespondance->setGeometry(MargeCadre, MargeCadre, taille.width(), taille.height());
  // The frame's height follows the box's.
  setFixedHeight(taille.height() + 2 * MargeCadre);
  setMinimumWidth(taille.width() + 2 * MargeCadre);
}

// Runs after a cancelled choice too, so a filter changed before cancelling is still remembered.
TFrameDecoCorrespondanceGEP::~TFrameDecoCorrespondanceGEP() {
  FrameDecoCorrespondance::SansCorrespondanceMemorise = CBSansCorrespondance->Checked();
}

void TFrameDecoCorrespondanceGEP::CBSansCorrespondanceClick(TXeCustomCBRB& Sender) {
  // The filter must change before Relister, since the rows are filled again from the selection
  // object.
  selection_.SansCorrespondance = Sender.Checked();
  Relister();
}

// ---- The list without decoration

std::string TXeSelecRessourceGEP::TexteCellule(int colonne, int ligne, bool) {
  DefinirGras(*this, false);
  return selection_.TexteCellule(colonne, ligne);
}

// ---- The choices

namespace FrameDecoCorrespondance {

bool LigneEnGras(const TSelecRessourcesGEP& selection, int ligne) {
  // With the filter on, the rows shown are those without a link, so bold would no longer tell any
  // of them apart.
  if (selection.SansCorrespondance) return false;
  // The bounds are tested before Lignes is indexed: with 5 rows, row 5 stops here. A row numbered
  // 0 is the none row, which has no link to look up.
  if (ligne < 0 || ligne >= selection.NombreLignes() ||
      selection.Lignes[static_cast<std::size_t>(ligne)] == 0)
    return false;
  return !selection.EnCorrespondance(ligne);
}

bool ChoisirRessourceGEP(TSelecRessourcesGEP& selection, std::uint32_t& numero) {
  numero = 0;
  // Declared before the frame, so it is destroyed after it. The handler keeps a reference to the
  // caller's selection, which must live until the choice ends.
  TXeSelecAvecHandlers selec(nullptr, std::string(), HabillageProgramme(),
                             [&selection](TXeSelec& s, int colonne, int ligne, bool) {
                               DefinirGras(s, LigneEnGras(selection, ligne));
                               return selection.TexteCellule(colonne, ligne);
                             });
  bool valide = false;
  {
    TFrameDecoCorrespondanceGEP cadre(selection);
    valide = cadre.Executer(selec, XeSelec::Modal, false) == mrOk;
  }
  // Read only after validation: a cancelled list leaves numero at 0 and returns false, whatever
  // Choix holds.
  if (valide && !selection.Choix.empty()) numero = selection.Choix.front();
  return valide;
}

bool ChoisirRessourceGEPDeClasse(WinGEP::TChoixGEP genre, std::uint32_t etablissement,
                                 std::uint32_t& numero) {
  using WinGEP::TChoixGEP;
  std::unique_ptr<TSelecRessourcesGEP> selection;
  switch (genre) {
    case TChoixGEP::Matiere:
      selection = std::make_unique<TSelecMatiereGEP>(etablissement, true);
      break;
    case TChoixGEP::Professeur:
      selection = std::make_unique<TSelecProfesseurGEP>(etablissement, true);
      break;
    case TChoixGEP::Classe:
      selection = std::make_unique<TSelecClasseGEP>(etablissement, true);
      break;
    // The group is not a parameter: the current record of WinGroupe is used, so the caller must
    // have moved to the right group first.
    case TChoixGEP::Groupe:
      return ChoisirGroupeGEP(WinGroupe::Unite().NumeroCourant(), etablissement, numero);
    case TChoixGEP::MatiereSansEquivalent:
      return ChoisirMatiereGEPSansEquivalent(etablissement, numero);
  }
  numero = 0;
  // A kind matched by no case leaves the pointer null and gives false without opening a list.
  return selection && ChoisirRessourceGEP(*selection, numero);
}

bool ChoisirGroupeGEP(std::uint32_t groupe, std::uint32_t etablissement, std::uint32_t& numero) {
  numero = 0;
  // Both conditions are needed: a group that already has a GEP group still gets the list even when
  // no compatible one is left, so its none row stays reachable.
  if (WinGEP::AucunGroupeGEPCompatible(groupe, etablissement) &&
      WinGroupe::Unite().Valeur(groupe, &TGroupe::GroupeGEP) == 0) {
    VclDialogue::AfficherMessage(true,
                    Traduction::Traduire("WinGEPAucunbGoupe") + " " + GEPStruc::NomSourceGEP() +
                        Traduction::Traduire("WinGEPNEstConstitue"),
                    "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  TSelecGroupeGEPCompatible selection(etablissement, true, groupe);
  return ChoisirRessourceGEP(selection, numero);
}

bool ChoisirMatiereGEPSansEquivalent(std::uint32_t etablissement, std::uint32_t& numero) {
  numero = 0;
  TSelecMatiereGEPSansMatiereEquivalente selection(etablissement, false);
  // The selection object itself answers the list here, with no frame around it, so the remembered
  // filter is neither read nor changed.
  TXeSelecRessourceGEP selec(nullptr, HabillageProgramme(), selection);
  if (selec.Executer(&selection, XeSelec::Modal) != mrOk) return false;
  if (!selection.Choix.empty()) numero = selection.Choix.front();
  return true;
}

bool ChoisirMatiereGEPDeMatiere(std::uint32_t matiere) {
  const std::uint32_t etablissement = FicListeMatiere::Services.EtablissementGEP
                                          ? FicListeMatiere::Services.EtablissementGEP()
                                          : WinEtablissement::NumeroEtablissementPrincipal();
  // The move to the subject comes first, because the correspondence call receives only the
  // establishment; if the move fails, && keeps the list from opening.
  return WinMatiere::AllerALaMatiere(matiere) && WinGEP::ChoisirCorrespondanceMatiere(etablissement);
}

bool ChoisirDivisionGEPDeClasse(std::uint32_t classe) {
  return WinClasse::AllerALaClasse(classe) &&
         WinGEP::ChoisirCorrespondanceClasse(WinEtablissement::NumeroEtablissementPrincipal());
}

void Initialiser() {
  // The box's text must be registered before any frame is built, as the constructor translates it
  // at once.
  Traduction::AjouterTextes(TextesCadre);
  WinSelecRessourceGEP::Initialiser();
  WinGEP::Services.ChoisirRessourceGEP = &ChoisirRessourceGEPDeClasse;
  FicListeMatiere::Services.ChoisirMatiereGEP = &ChoisirMatiereGEPDeMatiere;
  DessinsGEPClasses::Services.ChoisirClasseGEP = &ChoisirDivisionGEPDeClasse;
}

// The entries go back to null so that none keeps pointing here after the stop, and the filter is
// off again for a later start.
void Finaliser() {
  WinGEP::Services.ChoisirRessourceGEP = nullptr;
  FicListeMatiere::Services.ChoisirMatiereGEP = nullptr;
  DessinsGEPClasses::Services.ChoisirClasseGEP = nullptr;
  SansCorrespondanceMemorise = false;
}

}  // namespace FrameDecoCorrespondance

}  // namespace zem
