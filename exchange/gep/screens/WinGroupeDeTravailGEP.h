#pragma once
// What the work group of the imported GEP / SCONET data adds to the tree, and
// the three routines its correspondence screens share.
//
// The work group and its four list displays are titled after how the main
// establishment was built ("GEP / SCONET" for a new base or when no base is
// loaded, "GEP", "SCONET", or nothing for another origin); they are shown,
// and enabled only while a base is loaded. Opening the work group is refused,
// with a message saying how to import the data, while no establishment of the
// base has a date of GEP files. The establishment whose data the tabs show is
// the work group's (EtablissementGEP), the main one when the work group is
// not there.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

class TGroupeDeTravailGEP;
class TObjetAffichage;
struct TContexteArborescence;

namespace WinGroupeDeTravailGEP {

// The title of the source: by the main establishment's origin (see above).
std::string TitreSource(bool baseChargee);
// The title event of the work group and of its list displays: true when its
// visibility, its enabled state or its caption changed.
bool EvaluerTitre(TObjetAffichage& objet, const TContexteArborescence& contexte);
// The activation check: refused, with its message, when the activation is
// being done and no establishment has a date of GEP files.
bool DemandeActivation(TObjetAffichage& objet, bool demande);
// Gives the work group and its list displays those two events (the check
// after the one it held).
void CompleterGroupe(TGroupeDeTravailGEP& groupe);

// The EtablissementGEP of the application's work group "GEP"; the main
// establishment when there is none.
std::uint32_t EtablissementCourantGEP();
// The version text of the base's GEP format code ("'???'" for an unknown code).
std::string VersionFormatGEP(std::uint8_t format);
// The caption telling when the data of the current GEP establishment were
// exported, with the GEP version for an establishment built from GEP.
std::string TexteDonneesExportees();

// The establishments in the order of their rank, as the establishment combo
// boxes show them ("<kind> <name> - <NumeroRNE>").
struct TLigneEtablissement {
  std::uint32_t Numero = 0;
  std::string Texte;
};
std::vector<TLigneEtablissement> LignesEtablissements();
// Those lines, and the position of the work group's establishment among them
// (0 when it is not there).
void RemplirEtablissements(const TGroupeDeTravailGEP& groupe, std::vector<std::string>& lignes,
                           int& indice);
// The combo's line chosen: the work group takes the establishment at that
// position; true when it changed.
bool ChoisirEtablissement(TGroupeDeTravailGEP& groupe, int ligne);

void Initialiser();
void Finaliser();

}  // namespace WinGroupeDeTravailGEP
}  // namespace zem
