#include "ui/menu/FicMatie.h"

#include <algorithm>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/FicPreci.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::FicMatie {

namespace {

using Traduction::Traduire;

// The title is the subjects list's word for several subjects.
const Traduction::TTexte TextesFicMatie[] = {
    {"FicMatieBoutonFermer", "Fermer"},
    {"FicMatieAucunematiere", "Aucune matière"},
};

// Whether the base holds GEP subject-MEF relations.
bool AvecRelationsMatiereMEF() {
  const TNetBase* base = NetBase::Base(NetBase::BaseCourante);
  const TNetXi* table = base ? base->TableParNom("RELATIONMATIEREMEFGEP") : nullptr;
  return table && table->NombreArticles() > 0;
}

}  // namespace

std::string TexteModalite(std::uint32_t valeur) {
  static const char* const Textes[] = {"", "(S)", "(O)", "(F)", "(N)", "(X)"};
  return valeur < std::size(Textes) ? Textes[valeur] : std::string();
}

int ChoisirMatieres(bool multiple, int mode, const QRect& rectangle,
                    std::vector<TMatiereChoisie>* table) {
  if (!table) return 2;
  TFicheSelection& f = FicSelec::Fiche();
  const bool aucune = PrecisionsAffichees || FicheEleveAffichee;
  // The default subject's row stands for the choice of none.
  f.Preparer(WinSelec::Matieres, static_cast<std::uint8_t>(mode), aucune, false, false);
  // The word the deletion's messages use, as a title.
  std::string titre = Traduire("FicMatieMatieres");
  if (!titre.empty()) titre[0] = MajusculeAnsi(titre[0]);
  f.SetCaption(titre);
  if (f.BoutonAnnuler) f.BoutonAnnuler->SetCaption(Traduire("FicMatieBoutonFermer"));
  const bool avecMEF = f.Selection().Reglages()[WinSelec::OptionMEFVisible] != 0;
  const bool avecModalite = avecMEF || (ModeChoixMatiere == 1 && AvecRelationsMatiereMEF());
  const auto mefCoche = [&f] { return f.CheckBoxMef && f.CheckBoxMef->Checked(); };
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  const auto ligneDe = [&f](int ligne) {
    return f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
  };
  // The row of no subject (the first, while a precisions window or a
  // student's sheet is shown).
  const auto estAucune = [aucune](const TLigneSelection& l) {
    return aucune && l.Numero == WinMatiere::Unite().NumeroParDefaut();
  };
  if (avecMEF)
    liste.AjouterColonne(
        "CompatibiliteMEF", 30, nullptr, nullptr,
        [ligneDe](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const auto li = ligneDe(ligne);
          // 1 agrees, 0 does not; a subject without MEF is not marked.
          if (!li || li->Conformite > 1) return;
          TCanevas& c = l.Canvas();
          const TColor avant = c.CouleurPinceau;
          c.CouleurPinceau =
              li->Conformite == 1 ? static_cast<TColor>(0x008000) : static_cast<TColor>(0x0000FF);
          c.RemplirRect(r.adjusted(5, 5, -5, -5));
          c.CouleurPinceau = avant;
        },
        nullptr, "");
  liste.AjouterColonne(
      "Code", 60, nullptr, nullptr,
      [ligneDe, estAucune](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const auto li = ligneDe(ligne);
        if (!li || estAucune(*li)) return;
        l.Canvas().EcrireTexteCellule(
            r, 5, 2, std::string(WinMatiere::Unite().Valeur(li->Numero, &TMatiere::Code)), 0);
      },
      nullptr, "");
  liste.AjouterColonne(
      "Libelle", 200, nullptr, nullptr,
      [ligneDe, estAucune](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const auto li = ligneDe(ligne);
        if (!li) return;
        l.Canvas().EcrireTexteCellule(r, 5, 2,
                                      estAucune(*li) ? Traduire("FicMatieAucunematiere")
                                                     : std::string(WinMatiere::Unite().Valeur(
                                                           li->Numero, &TMatiere::Libelle)),
                                      0);
      },
      nullptr, "");
  if (avecModalite)
    liste.AjouterColonne(
        "4", 30, nullptr, nullptr,
        [ligneDe, estAucune, mefCoche](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                       const QRect& r) {
          const auto li = ligneDe(ligne);
          // Over the course precisions, only with the MEF box ticked.
          if (!li || estAucune(*li) || (PrecisionsAffichees && !mefCoche())) return;
          l.Canvas().EcrireTexteCellule(r, 5, 2, TexteModalite(li->Valeur), 1);
        },
        nullptr, "");
  const TZemOptions options = liste.GetZemOptions();
  TZemOptions o = options;
  if (multiple)
    o.Inclure(AvecMultiSelec);
  else
    o.Exclure(AvecMultiSelec);
  liste.SetZemOptions(o);
  const int reponse = f.Afficher(rectangle, static_cast<int>(f.Selection().NombreLignesListe()));
  liste.SetZemOptions(options);
  if (reponse != 1) return reponse;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const auto li = ligneDe(liste.LigneSelectionnee(i));
    if (!li) continue;
    const TMatiereChoisie choisie{estAucune(*li) ? 0u : li->Numero, li->Valeur};
    if (std::find_if(table->begin(), table->end(), [&](const TMatiereChoisie& m) {
          return m.Matiere == choisie.Matiere;
        }) == table->end())
      table->push_back(choisie);
  }
  return reponse;
}

namespace {

// One subject chosen for a window whose flag offers the row of no subject
// while the chooser is shown: the subject (0: none) when validated.
bool ChoisirUneMatiereOuAucune(bool& fenetreAffichee, const QRect& ici, std::uint32_t& matiere) {
  std::vector<TMatiereChoisie> table;
  fenetreAffichee = true;
  const int reponse = ChoisirMatieres(false, 0, ici, &table);
  fenetreAffichee = false;
  if (reponse != 1 || table.empty()) return false;
  matiere = table.front().Matiere;
  return true;
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(TextesFicMatie);
  // The subject cell of the course precisions: one subject, or none (the
  // row then teaches its course's subject).
  FicPreci::Services.ChoisirMatiere = [](const QRect& ici, std::uint32_t& matiere) {
    return ChoisirUneMatiereOuAucune(PrecisionsAffichees, ici, matiere);
  };
  // An option of the student's sheet: one subject, or none (the row's
  // option then goes).
  FicAffInfosEleveIdent::Services.ChoisirMatiere = [](const QRect& ici, std::uint32_t& matiere) {
    return ChoisirUneMatiereOuAucune(FicheEleveAffichee, ici, matiere);
  };
}

}  // namespace zem::FicMatie
