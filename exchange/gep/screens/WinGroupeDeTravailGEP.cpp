/*
 * Plugs the titles, the activation check and the choice of establishment into the work group of
 * the imported data. Initialiser only sets a hook; when the hook is called with a group,
 * CompleterGroupe installs EvaluerTitre and DemandeActivation on it as events. The state shared
 * with the screens is the group's EtablissementGEP: ChoisirEtablissement writes it, while
 * EtablissementCourantGEP and the export caption read it. The combo box functions rebuild their
 * lines from the base at each call, so a position has a meaning only against an unchanged base.
 */
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"

#include <utility>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"

namespace zem::WinGroupeDeTravailGEP {

namespace {

namespace E = WinEtablissement;

const Traduction::TTexte Textes[] = {
    {"FicOngletGEPDonneesExportees", "Données exportées de %s le %s"},
    {"FicOngletGEPDonneesexporteesVersion", "(version %s)"},
    {"FicMenusPasDeDonnees", "Pas de données"},
    {"FicMenusPourCelaCorrespondances", "Pour en obtenir, importez les données de"},
    {"FicMenusCommandeCorrespondancesGEP", " par la commande"},
    {"FicMenusPourCelaCorrespondancesSCONET",
     "importez les données de %s par les commandes du menu Fichier"},
    // Named as the menus and the tree name them.
    {"FicMenusMenuFichier", "&Fichier"},
    {"FicMenusEtablirCorrespondancesGEP", "Etablir les correspondances avec GEP"},
    {"WinArborescenceListeGEPSCONET", "Liste %s"},
};

const char* const SautDeLigne = "\r\n";

// The caption of a menu without the mark of its access key.
std::string SansAccelerateur(const std::string& texte) {
  std::string r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // A doubled mark stands for one literal character: "A && B" gives "A & B", while "&Fichier"
    // gives "Fichier". A single mark at the very end is dropped.
    if (texte[i] != '&') {
      r += texte[i];
    } else if (i + 1 < texte.size() && texte[i + 1] == '&') {
      r += '&';
      ++i;
    }
  }
  return r;
}

// Some establishment has a date of GEP files: data were imported.
bool DonneesGEPImportees() {
  bool trouve = false;
  // trouve is overwritten for each establishment visited, so the result relies on the walk
  // stopping when the callback returns true.
  E::ParcourirEtablissements(0, [&] {
    trouve = E::Unite().Tampon()->DateFichiersGEP > 0;
    return trouve;
  });
  return trouve;
}

std::string MessagePasDeDonnees() {
  using Traduction::Traduire;
  // Some of these texts carry their own leading space (" par la commande") and the others get
  // theirs here, which a changed text must respect. The path reads 'Fichier > GEP > Etablir les
  // correspondances avec GEP'.
  return Traduire("FicMenusPasDeDonnees") + " GEP / SCONET." + SautDeLigne + SautDeLigne +
         Traduire("FicMenusPourCelaCorrespondances") + " GEP" +
         Traduire("FicMenusCommandeCorrespondancesGEP") + " '" +
         SansAccelerateur(Traduire("FicMenusMenuFichier")) + " > GEP > " +
         SansAccelerateur(Traduire("FicMenusEtablirCorrespondancesGEP")) + "'" + SautDeLigne +
         "ou" + SautDeLigne +
         Traduction::TraduireFormat("FicMenusPourCelaCorrespondancesSCONET", "SCONET") + ".";
}

bool EstGroupe(const TObjetAffichage& objet) {
  return dynamic_cast<const TGroupeDeTravailGEP*>(&objet) != nullptr;
}

}  // namespace

// The origin is asked for only once a base is loaded. For any other origin the result is empty,
// and the list title is then formatted around an empty name.
std::string TitreSource(bool baseChargee) {
  if (!baseChargee) return "GEP / SCONET";
  switch (E::OrigineConstructionEtablissementPrincipal()) {
    case E::OrigineNouvelleBase:
      return "GEP / SCONET";
    case E::OrigineGEP:
      return "GEP";
    case E::OrigineSTS:
      return "SCONET";
    default:
      return "";
  }
}

bool EvaluerTitre(TObjetAffichage& objet, const TContexteArborescence& contexte) {
  const std::string source = TitreSource(contexte.BaseChargee);
  const std::string titre =
      EstGroupe(objet) ? source
                       : Traduction::TraduireFormat("WinArborescenceListeGEPSCONET", source);
  // Compared before the assignments below, since afterwards nothing would differ. TitreCourt takes
  // no part in the comparison because it follows the same title.
  const bool change = !objet.Visible || objet.Actif != contexte.BaseChargee || objet.Titre != titre;
  objet.Visible = true;
  objet.Actif = contexte.BaseChargee;
  objet.Titre = titre;
  if (EstGroupe(objet)) objet.TitreCourt = titre;
  return change;
}

bool DemandeActivation(TObjetAffichage&, bool demande) {
  // With demande false the answer is yes without reading the base, so merely asking never brings
  // up the message.
  if (!demande || DonneesGEPImportees()) return true;
  VclDialogue::AfficherMessage(true, MessagePasDeDonnees(), "", gmMessage,
                               BoutonsDeValeur(1u << mdbOk));
  return false;
}

void CompleterGroupe(TGroupeDeTravailGEP& groupe) {
  groupe.SurEvaluation = &EvaluerTitre;
  // The handler already held is moved into the closure before the new one replaces it. It runs
  // first, and its refusal ends the activation without the message about missing data.
  groupe.SurDemandeActivation = [herite = std::move(groupe.SurDemandeActivation)](
                                    TObjetAffichage& objet, bool demande) {
    if (herite && !herite(objet, demande)) return false;
    return DemandeActivation(objet, demande);
  };
  // Two levels are walked, the tabs and then their displays. The group must already have its
  // collection of children, whereas a tab may have none.
  TCollectionAffichage& onglets = *groupe.Enfants();
  for (int i = 0; i < onglets.Nombre(); ++i) {
    TCollectionAffichage* affichages = onglets.Element(i)->Enfants();
    for (int j = 0; affichages && j < affichages->Nombre(); ++j) {
      auto* a = dynamic_cast<TAffichageZEM*>(affichages->Element(j));
      // The services display keeps its own plain title.
      if (a && a->CleTitre == "WinArborescenceListeGEPSCONET") a->SurEvaluation = &EvaluerTitre;
    }
  }
}

std::uint32_t EtablissementCourantGEP() {
  // The fallback serves for a missing application, missing groups or a missing "GEP" group. A
  // group that is found gives its number whatever the value.
  if (const TApplicationZem* application = TApplicationZem::Instance())
    if (const TGroupesDeTravailZEM* groupes = application->GroupesDeTravail())
      if (const auto* gep =
              dynamic_cast<const TGroupeDeTravailGEP*>(groupes->GroupeDeTravailParNom("GEP")))
        return gep->EtablissementGEP;
  return E::NumeroEtablissementPrincipal();
}

std::string VersionFormatGEP(std::uint8_t format) {
  // Indexed by the format code: 0 gives "5", 4 gives "8 NGM" and 7 gives "13.01". Code 6 has no
  // text and is treated like the codes from 8 up.
  static const char* const versions[] = {"5", "6", "7", "8", "8 NGM", "9.02", nullptr, "13.01"};
  if (format < std::size(versions) && versions[format]) return versions[format];
  // The backslashes keep the last two question marks and the quote from being read as a trigraph.
  return "'?\?\?'";
}

std::string TexteDonneesExportees() {
  const std::uint32_t etablissement = EtablissementCourantGEP();
  std::string texte =
      Traduction::TraduireFormat("FicOngletGEPDonneesExportees", GEPStruc::NomSourceGEP(),
                                 E::DateFichiersGEPEtablissement(etablissement, "dd mmmm yyyy"));
  // Existence is tested before the establishment is read by its number. The version comes from the
  // base's own information, not from the establishment.
  if (E::ExisteEtablissement(etablissement) &&
      E::Unite().Vue()[etablissement].OrigineConstruction == E::OrigineGEP)
    texte += " " + Traduction::TraduireFormat(
                       "FicOngletGEPDonneesexporteesVersion",
                       VersionFormatGEP(WinPreference::InfosBaseCourante().FormatGEP));
  return texte;
}

std::vector<TLigneEtablissement> LignesEtablissements() {
  std::vector<TLigneEtablissement> lignes;
  E::ParcourirEtablissements(E::IndexRang, [&] {
    // These calls describe the establishment the walk stands on, so they belong inside the
    // callback.
    const std::uint32_t n = E::NumeroEtablissementCourant();
    lignes.push_back({n, E::LibelleGenreDeLEtablissementCourant() + " " +
                             E::NomEtablissementCourant() + " - " +
                             E::NumeroRNEEtablissementCourant()});
    return false;
  });
  return lignes;
}

void RemplirEtablissements(const TGroupeDeTravailGEP& groupe, std::vector<std::string>& lignes,
                           int& indice) {
  indice = 0;
  int rang = 0;
  // Lines are appended without clearing, while rang counts from 0, so indice is a position in
  // lignes only when the caller passes an empty vector.
  for (TLigneEtablissement& l : LignesEtablissements()) {
    if (l.Numero == groupe.EtablissementGEP) indice = rang;
    lignes.push_back(std::move(l.Texte));
    ++rang;
  }
}

bool ChoisirEtablissement(TGroupeDeTravailGEP& groupe, int ligne) {
  // The lines are built by the same function that fills the combo box, so the position finds the
  // same establishment. A ligne of -1, or one past the end, changes nothing.
  const std::vector<TLigneEtablissement> lignes = LignesEtablissements();
  if (ligne < 0 || ligne >= static_cast<int>(lignes.size())) return false;
  const std::uint32_t choisi = lignes[static_cast<std::size_t>(ligne)].Numero;
  if (choisi == groupe.EtablissementGEP) return false;
  groupe.EtablissementGEP = choisi;
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Only the address is stored here; Finaliser takes it back but leaves the texts registered.
  WinArborescenceZEM::Services.CompleterGroupeGEP = &CompleterGroupe;
}

void Finaliser() { WinArborescenceZEM::Services.CompleterGroupeGEP = nullptr; }

}  // namespace zem::WinGroupeDeTravailGEP
