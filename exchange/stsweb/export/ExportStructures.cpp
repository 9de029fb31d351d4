/*
 * Rebuilds the division, group and individual rows of an export from the base's classes, groups
 * and teachers. Each PreparerExport saves the current record, walks its table, adds a row for each
 * resource it accepts, pairs the two numbers with AssocierNumero and goes back to the saved
 * record. A walk's callback returns true to stop, here on an error put in statut or when the row
 * could not be made. The groups find their divisions through the pairs left by the class walk, so
 * the divisions have to be prepared before the groups.
 */
#include "exchange/stsweb/export/ExportStructures.h"

#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/stsweb/ArticleDivision.h"
#include "exchange/stsweb/ArticleDivisionAppartenance.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"

namespace zem {

namespace {

const Traduction::TTexte TextesExportStructures[] = {
    {"ExportStructuresClasseSansDivision", "La classe %s n'a pas de correspondant dans STSWEB"},
    {"ExportStructuresContratsDifferents",
     "Le groupe %s est composé de classes ayant des types de contrats différents."},
    {"ExportStructuresProfesseurSansIndividu",
     "Le professeur %s %s n'a pas de correspondant dans STSWEB"},
};

PErreurStatut ErreurPourUtilisateur(const std::string& message) {
  return std::make_unique<TErreurStatut>(
      message, TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur);
}

// Only a to z change: "3eA gr1" gives "3EA GR1", while an accented letter keeps its bytes, so two
// names that differ by the case of an accent still count as different.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

// Zero in the engine stands for the main establishment, so the filters below compare with a real
// number.
std::uint32_t EtablissementExporte(const TImportExport& ie) {
  return ie.Etablissement != 0 ? ie.Etablissement : WinEtablissement::NumeroEtablissementPrincipal();
}

}  // namespace

PErreurStatut TTableExportDivision::PreparerExport(TImportExport& ie) {
  // The current record of the table is shared with the rest of the program and the walk moves it,
  // so it is kept here and set back at the end.
  const std::uint32_t position = WinClasse::Unite().NumeroCourant();
  const std::uint32_t etablissement = EtablissementExporte(ie);
  PErreurStatut statut;
  WinClasse::ParcourirClasses(0, [&] {
    ie.Progresser();
    const TClasse c = *WinClasse::Unite().Tampon();
    // A class of another establishment or without courses is passed over silently; only a class
    // that would really be sent can raise the error below.
    if (c.Etablissement != etablissement || !DBFDeVIZ::RessourceCouranteAvecCours()) return false;
    // In mode 8 a class without a division goes on with an empty code; in the other modes it stops
    // the preparation with a message naming it.
    if (ie.Mode != 8 && c.DivisionGEP == 0) {
      statut = ErreurPourUtilisateur(
          Traduction::TraduireFormat("ExportStructuresClasseSansDivision", c.Nom.str()));
      return true;
    }
    const std::string code = c.DivisionGEP != 0 && WinDivisionGEP::ExisteDivisionGEP(c.DivisionGEP)
                                 ? WinDivisionGEP::Unite().Vue()[c.DivisionGEP].Nom.str()
                                 : std::string();
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& a) { a.EcrireChaine(TArticleDivision::ChampCode, code); }, statut);
    if (ligne == AucuneLigne) return true;
    AssocierNumero(classe, ligne);
    return false;
  });
  if (position != 0) WinClasse::Unite().AllerA(position);
  return statut;
}

// Works on the current group, so the caller makes the group current just before. A component that
// cannot be placed is left out and the walk goes on.
void TTableExportGroupe::ExporterAppartenances(TImportExport& ie, std::uint32_t ligneGroupe) {
  auto* appartenances = dynamic_cast<TTableImportExportDivisionAppartenance*>(ie.Table(19));
  if (!appartenances) return;
  const std::uint32_t etablissement = EtablissementExporte(ie);
  WinRelationGroupeComposante::ParcourirComposantesDuGroupeCourant(
      [&](std::uint8_t genre, std::uint32_t numero) {
        // For genre 2 the number is the class itself. For genre 3 it is a part of a class: the
        // head count is the part's own, but the division is that of the class it belongs to.
        std::uint32_t classe = numero;
        std::uint32_t effectif = 0;
        if (genre == 2) {
          effectif = WinEffectif::EffectifRessourceCourante(TGenreRessource::Classe);
        } else if (genre == 3) {
          effectif = WinEffectif::EffectifRessourceCourante(TGenreRessource::PartieDeClasse);
          classe = WinPartieDeClasse::Unite().Vue()[numero].Classe;
        } else {
          return false;
        }
        std::uint32_t division = 0;
        // The existence test has to come first, as the next one reads the class's record. A class
        // that the division walk did not export has no pair under 15 and adds nothing.
        if (!WinClasse::ExisteClasse(classe) ||
            WinClasse::Unite().Vue()[classe].Etablissement != etablissement ||
            !ie.NumeroAssocie(15, classe, division))
          return false;
        // A failure here is only logged: the group keeps its row and its other divisions.
        if (PErreurStatut s = appartenances->AjouterAppartenance(ligneGroupe, division, effectif))
          ie.JournaliserStatut(s.get());
        return false;
      });
}

PErreurStatut TTableExportGroupe::PreparerExport(TImportExport& ie) {
  const std::uint32_t position = WinGroupe::Unite().NumeroCourant();
  const bool prive = WinEtablissement::StatutEtablissementPrincipal() == 1;
  PErreurStatut statut;
  WinGroupe::ParcourirGroupes(0, [&] {
    ie.Progresser();
    if (!DBFDeVIZ::GroupeCourantExporte(ie.MultiEtablissement)) return false;
    const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
    // A copy, so g.Nom keeps the name from before the renaming below, and the long label is then
    // made from that old name.
    const TGroupe g = *WinGroupe::Unite().Tampon();
    if (prive && ExportSTSWeb::ContratGroupeNonConforme(ie, false)) {
      statut = ErreurPourUtilisateur(
          Traduction::TraduireFormat("ExportStructuresContratsDifferents", g.Nom.str()));
      return true;
    }
    std::string code;
    // A group tied to a GEP group takes that group's name as its code. Otherwise the code is read
    // from Correspondances, which CodeGroupeSTS is called for here in mode 9; with the wizard,
    // ControleGroupe has already called it.
    if (g.GroupeGEP == 0) {
      if (ie.Mode == 9) {
        std::uint32_t groupeSTS = 0;
        ExportSTSWeb::CodeGroupeSTS(ie, false, groupeSTS, statut);
        if (statut) return true;
      }
      code = ie.Correspondances[groupe];
      // The group is renamed in the base only when the option asks for it and the names differ by
      // more than the case of plain letters.
      if (!code.empty() && Majuscules(code) != Majuscules(g.Nom.str()) && ie.CorrigerGroupes) {
        WinGroupe::AllerAuGroupe(groupe);
        WinGroupe::ModifierNomGroupeCourant(ShortString<16>(code).str());
      }
    } else {
      code = WinGroupeGEP::ExisteGroupeGEP(g.GroupeGEP)
                 ? WinGroupeGEP::Unite().Vue()[g.GroupeGEP].Nom.str()
                 : std::string();
      if (ie.Mode == 9) ie.Correspondances[groupe] = code;
    }
    if (code.empty()) return false;
    // The head count is read from the current group, and the lookups above may have moved it.
    WinGroupe::AllerAuGroupe(groupe);
    const std::uint32_t effectif = WinEffectif::EffectifRessourceCourante(TGenreRessource::Groupe);
    std::uint32_t contrat = 0;
    // A contract that has no row in the export is written as 0 instead of stopping it.
    if (!ie.NumeroAssocie(9, g.Contrat, contrat)) contrat = 0;
    const std::string libelle =
        code != g.Nom.str() ? ExportStructures::LibelleLongGroupe(g.Nom.str()) : std::string();
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& a) {
          a.EcrireChaine(TArticleGroupe::ChampCode, code);
          a.EcrireChaine(TArticleGroupe::ChampLibelleLong, libelle);
          a.EcrireCardinal(TArticleGroupe::ChampEffectifPrevu, effectif);
          a.EcrireCardinal(TArticleGroupe::ChampNumeroContrat, contrat);
        },
        statut);
    if (ligne == AucuneLigne) return true;
    AssocierNumero(groupe, ligne);
    WinGroupe::AllerAuGroupe(groupe);
    ExporterAppartenances(ie, ligne);
    return false;
  });
  if (position != 0) WinGroupe::AllerAuGroupe(position);
  return statut;
}

PErreurStatut TTableExportIndividu::PreparerExport(TImportExport& ie) {
  const std::uint32_t position = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t etablissement = EtablissementExporte(ie);
  PErreurStatut statut;
  WinProfesseur::ParcourirProfesseurs(0, [&] {
    ie.Progresser();
    if (!DBFDeVIZ::ProfesseurCourantExporte(ie.MultiEtablissement)) return false;
    const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
    const std::uint32_t gep =
        WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(professeur, etablissement);
    // Mode 8 leaves out a teacher without a correspondent in this establishment; the other modes
    // stop with his name in the message.
    if (gep == 0 || !WinProfesseurGEP::ExisteProfesseurGEP(gep)) {
      if (ie.Mode == 8) return false;
      const TProfesseur p = WinProfesseur::Unite().Vue()[professeur];
      statut = ErreurPourUtilisateur(Traduction::TraduireFormat(
          "ExportStructuresProfesseurSansIndividu", p.Nom.str(), p.Prenom.str()));
      return true;
    }
    const TProfesseurGEP pg = WinProfesseurGEP::Unite().Vue()[gep];
    // This status is not read: a function that is not found is written as 0 and the teacher is
    // still exported.
    PErreurStatut sansFonction;
    const std::uint32_t fonction =
        pg.Fonction.str().empty()
            ? 0
            : ImportExport::CleVersNumeroArticle(pg.Fonction.str(), 20, false, false, ie, sansFonction);
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& a) {
          a.EcrireEntier(TArticleIndividu::ChampId,
                         TConversionImportExport::TexteVersEntier(pg.NumeroIndividu.str()));
          a.EcrireChaine(TArticleIndividu::ChampTypeRessource,
                         pg.TypeRessourceProf == 1 ? "local" : "epp");
          a.EcrireCardinal(TArticleIndividu::ChampNumeroFonction,
                           fonction == AucuneLigne ? 0 : fonction);
        },
        statut);
    if (ligne == AucuneLigne) return true;
    AssocierNumero(professeur, ligne);
    if (auto* individu = dynamic_cast<TArticleIndividu*>(Article(ligne))) {
      // The row gets the engine, and the teacher is made current again, before his hours are added
      // under the row.
      individu->ImportExport = &ie;
      WinProfesseur::AllerAuProfesseur(professeur);
      individu->AjouterARE();
    }
    return false;
  });
  if (position != 0) WinProfesseur::AllerAuProfesseur(position);
  return statut;
}

namespace ExportStructures {

// The filter runs last, so a sign that the conversion leaves outside the list is dropped too.
// "3A_l'atelier (1)" gives "3A_latelier 1". A name made only of such signs gives an empty label.
std::string LibelleLongGroupe(const std::string& nom) {
  std::string sans;
  for (const char c : nom)
    if (c != '\'') sans += c;
  sans = PagesDeCode::Convertir(sans, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
  std::string libelle;
  for (const char c : sans)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
        c == '-' || c == '_')
      libelle += c;
  return libelle;
}

// Each table is withdrawn before its replacement is registered under the same name, so that a
// lookup by that name finds the export's own table.
void Initialiser() {
  Traduction::AjouterTextes(TextesExportStructures);
  ImportExport::RetirerTable("TTableImportExportIndividu");
  ImportExport::EnregistrerKind<TTableExportIndividu>(16, "TTableImportExportIndividu",
                                                      ClasseTArticleIndividu, 13, true, true);
  ImportExport::RetirerTable("TTableImportExportDivision");
  ImportExport::EnregistrerKind<TTableExportDivision>(17, "TTableImportExportDivision",
                                                      ClasseTArticleDivision, 15, true, true);
  ImportExport::RetirerTable("TTableImportExportGroupe");
  ImportExport::EnregistrerKind<TTableExportGroupe>(18, "TTableImportExportGroupe",
                                                    ClasseTArticleGroupe, 16, true, true);
}

}  // namespace ExportStructures

}  // namespace zem
