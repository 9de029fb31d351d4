#include "exchange/text/WinExpor.h"

#include <algorithm>
#include <array>

#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"

namespace zem::WinExpor {

std::int32_t NumeroLigneExport = 0;
std::int32_t IndiceSousLigne = 0;
std::int32_t NombreSousLignes = 0;

namespace {

const Traduction::TTexte Textes[] = {
    {"WinExportNumero", "N°"},
    {"WinExporCODE", "Code"},
    {"WinExporLIBELLEC", "Libellé"},
    {"WinExporMHC", "Maximum horaire"},
    {"WinExporNOM", "Nom"},
    {"WinExportCapacite", "Capacité"},
    {"WinExportNbSalles", "Nombre de salles"},
    {"WinExportOccupation", "Occupation"},
};

std::string CodeMatiere() { return WinMatiere::CodeMatiereCourante(); }
std::string LibelleMatiere() { return WinMatiere::LibelleMatiereCourante(); }
std::string NomSalle() { return WinSalle::NomSalleCourante(); }
std::string NombreSalles() { return IntToStr(WinSalle::NombreDOccurencesSalleCourante()); }
std::string InfosSalle() { return WinSalle::InfosSalleCourante(); }
std::string OccupationSalle() {
  return WinTauxOccupation::TexteOccupationCourante(TGenreRessource::Salle);
}

const std::array<TChampExport, 4> ChampsMatieres = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExporCODE", 7, &CodeMatiere},
    {3, "WinExporLIBELLEC", 31, &LibelleMatiere},
    {4, "WinExporMHC", 6, &WinMatiere::TexteMaxHeuresMatiereCourante, 5},
}};

const std::array<TChampExport, 6> ChampsSalles = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExporNOM", 16, &NomSalle},
    {3, "WinExportCapacite", 8, &WinSalle::TexteCapaciteSalleCourante, 7},
    {4, "WinExportNbSalles", 7, &NombreSalles, 6},
    {5, "WinExportOccupation", 8, &OccupationSalle, 7},
    {6, "WinExportInfos", 40, &InfosSalle},
}};

}  // namespace

std::string AlignerADroite(std::string texte, std::int32_t largeur) {
  if (static_cast<std::int64_t>(texte.size()) < largeur)
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), ' ');
  return texte;
}

std::string EcrireNumero() { return IntToStr(++NumeroLigneExport); }

void DeclarerColonnes(TFichierExport& composant, std::span<const TChampExport> table,
                      std::span<const std::int16_t> ordre, int nombreChamps) {
  composant.ViderColonnes();
  const std::size_t n = std::min(ordre.size(), static_cast<std::size_t>(std::max(nombreChamps, 0)));
  for (std::size_t i = 0; i < n && ordre[i] != 0; ++i) {
    const auto champ = std::find_if(table.begin(), table.end(),
                                    [&](const TChampExport& c) { return c.Code == ordre[i]; });
    if (champ == table.end()) continue;
    const TChampExport ligne = *champ;
    composant.AjouterColonne(
        Traduction::Traduire(ligne.Cle), vclexpor::varString, ligne.Largeur, 0,
        [ligne](std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool&, std::string& resultat) {
          resultat = ligne.Ecrire();
          if (ligne.Alignement > 0 && WinImportExport::ParametresImportExport().TypeFichier == 1)
            resultat = AlignerADroite(std::move(resultat), ligne.Alignement);
        });
  }
}

void DefinirColonnesMatieres(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsMatieres, WinImportExport::ParametresImportExport().OrdreMatieres,
                   nombreChamps);
}

void DefinirColonnesSalles(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsSalles, WinImportExport::ParametresImportExport().OrdreSalles,
                   nombreChamps);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  NumeroLigneExport = 0;
  IndiceSousLigne = 0;
  NombreSousLignes = 0;
}

void Finaliser() {}

}  // namespace zem::WinExpor
