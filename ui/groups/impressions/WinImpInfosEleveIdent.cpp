/*
 * Lays the student sheets out as typed lines, without drawing anything. ConstruireLignes calls
 * AjouterFiche for each student, then completes the page. AjouterFiche reads the records and adds
 * lines through TFiche, giving each a Genre and texts in numbered cells. FicImpInfosEleveIdent
 * later picks the style, width and borders from that Genre, and a cell's number is the column that
 * draws it, so the two must change together. A sheet has a head and three framed blocks: identity,
 * schooling and guardians.
 */
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

#include <algorithm>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinInfosEleve.h"

namespace zem::WinImpInfosEleveIdent {

namespace {

using Traduction::Traduire;
namespace IE = WinInfosEleve;
using IE::TChampEleve;

const Traduction::TTexte TextesImpInfosEleve[] = {
    {"FicImpInfosEleveIdentIdentite", "Identité"},
    {"FicImpInfosEleveIdentNom", "Nom"},
    {"FicImpInfosEleveIdentPrenom", "Prénom"},
    {"FicImpInfosEleveIdentNoNational", "N° national"},
    {"FicImpInfosEleveIdentDateNaissance", "Date de naissance"},
    {"FicImpInfosEleveIdentSexe", "Sexe"},
    {"FicImpInfosEleveIdentLieuNaissance", "Lieu de naissance"},
    {"FicImpInfosEleveIdentNationalite", "Nationalité"},
    {"FicImpInfosEleveIdentMajeur", "(majeur)"},
    {"FicImpInfosEleveIdentMineur", "(mineur)"},
    {"FicImpInfosEleveIdentFeminin", "Féminin"},
    {"FicImpInfosEleveIdentMasculin", "Masculin"},
    {"FicImpInfosEleveIdentEmail", "E-mail"},
    {"FicImpInfosEleveIdentTelPortable", "Tél. portable"},
    {"FicImpInfosEleveIdentScolarite", "Scolarité"},
    {"FicImpInfosEleveIdentRedoublant", "Redoublant"},
    {"FicImpInfosEleveIdentClasse", "Classe"},
    {"FicImpInfosEleveIdentFormation", "Formation"},
    {"FicImpInfosEleveIdentParties", "Parties de classe"},
    {"FicImpInfosEleveIdentOptions", "Options"},
    {"FicImpInfosEleveIdentResponsables", "Responsables"},
    {"FicImpInfosEleveIdentNomPrenom", "Nom et prénoms"},
    {"FicImpInfosEleveIdentAdresse", "Adresse"},
};

using LignesImpression::Coupe;

// A thin helper over the lines being built; it holds a reference and owns nothing. Its Ligne
// functions return the line just added so that flags can be set on it, and AjouterFiche is done
// with that reference before it adds another line.
struct TFiche {
  TLignesFiche& Lignes;
  TLigneFiche& Ligne(const char* genre) {
    TLigneFiche l;
    l.Genre = genre;
    return Lignes.Ajouter(std::move(l));
  }
  void Blancs(std::uint32_t n) { Lignes.AjouterBlancs(n); }
  TLigneFiche& Ligne(const char* genre, std::initializer_list<std::pair<int, std::string>> cellules) {
    TLigneFiche& l = Ligne(genre);
    // Texts are cut to 250 here, so callers can pass names and labels as they come.
    for (const auto& [c, t] : cellules) l.Cellule(c) = Coupe(t, 250);
    return l;
  }
};

std::string AvecDeuxPoints(const char* cle) { return Traduire(cle) + " :"; }

std::string TexteOption(std::uint32_t matiere) {
  TMatiere m{};
  if (!WinMatiere::Unite().CopierArticle(matiere, &m)) return {};
  // The code and its dash are cut to 9 before the label is added: "MATHS - " fits whole, while
  // "ANGLAIS1 - " becomes "ANGLAIS1 ". The final cut to 39 thus leaves the label at least 30.
  std::string t = Coupe(m.Code.str() + " - ", 9);
  t += m.Libelle.str();
  return Coupe(t, 39);
}

}  // namespace

std::string TexteNaissance(TDateTime naissance, TDateTime maintenant) {
  // A zero date means no birth date, and gives neither a date nor the mention of majority.
  if (naissance == 0) return {};
  std::string t = FormatDateTime(Regional().FormatDateCourt, naissance);
  t += "  ";
  t += Traduire(WinAffEleve::EstMajeur(naissance, maintenant) ? "FicImpInfosEleveIdentMajeur"
                                                              : "FicImpInfosEleveIdentMineur");
  return t;
}

void AjouterFiche(std::uint32_t eleve, TDateTime maintenant, TLignesFiche& lignes) {
  TEleve e{};
  // A student whose record can't be copied adds no line at all.
  if (!WinEleve::Unite().CopierArticle(eleve, &e)) return;
  TFiche f{lignes};
  // Head.
  f.Blancs(2);
  f.Ligne("TITREPAGE", {{1, e.Prenom.str() + " " + e.Nom.str()}});
  f.Blancs(3);
  // Identity.
  f.Ligne("TITRE", {{1, Traduire("FicImpInfosEleveIdentIdentite")}});
  f.Blancs(1);
  f.Ligne("INTITULE", {{3, Traduire("FicImpInfosEleveIdentNom")},
                       {5, Traduire("FicImpInfosEleveIdentPrenom")},
                       {7, Traduire("FicImpInfosEleveIdentNoNational")}});
  // Same cells as the label line above it: 3, 5 and 7. A value put in another cell would not be
  // drawn for this Genre.
  f.Ligne("IdentNom", {{3, e.Nom.str()}, {5, e.Prenom.str()}, {7, e.NumeroNational.str()}});
  // An INTITULE line without cells is the spacer used inside a block. A true blank line has no
  // Genre, so it would break the sides of the frame.
  f.Ligne("INTITULE");
  f.Ligne("INTITULE2", {{3, Traduire("FicImpInfosEleveIdentDateNaissance")},
                        {4, Traduire("FicImpInfosEleveIdentSexe")},
                        {5, Traduire("FicImpInfosEleveIdentLieuNaissance")},
                        {7, Traduire("FicImpInfosEleveIdentNationalite")}});
  f.Ligne("IdentNaissance",
          {{3, TexteNaissance(e.Date, maintenant)},
           {4, Traduire(e.Sexe != 0 ? "FicImpInfosEleveIdentFeminin" : "FicImpInfosEleveIdentMasculin")},
           {5, e.Lieu ? IE::TexteChoix(TChampEleve::Lieu, e.Lieu) : std::string()},
           {7, e.Pays ? IE::TexteChoix(TChampEleve::Pays, e.Pays) : std::string()}});
  f.Ligne("INTITULE");
  f.Ligne("INTITULE3", {{3, Traduire("FicImpInfosEleveIdentEmail")},
                        {7, Traduire("FicImpInfosEleveIdentTelPortable")}});
  // The flag is stored even without a number; the drawing leaves the box out when cell 7 is empty.
  f.Ligne("IdentEMailEtTel", {{3, e.Email.str()}, {7, e.Telephone.str()}}).SMS1 = e.AvecSMS;
  // Closes the frame at the bottom; each block must end with this line before the blank ones.
  f.Ligne("DerniereLigneBloc");
  f.Blancs(3);
  // Schooling.
  f.Ligne("TITRE", {{1, Traduire("FicImpInfosEleveIdentScolarite")}});
  f.Blancs(1);
  if (e.Redoublant) f.Ligne("Scolarite", {{3, Traduire("FicImpInfosEleveIdentRedoublant")}});
  f.Ligne("INTITULE");
  f.Ligne("INTITULEbis", {{3, Traduire("FicImpInfosEleveIdentClasse")},
                          {6, Traduire("FicImpInfosEleveIdentFormation")}});
  const std::uint32_t classe = IE::ClasseDeLEleve(eleve);
  f.Ligne("Scolarite", {{3, classe ? WinClasse::Unite().Valeur(classe, &TClasse::Nom) : std::string()},
                        {6, e.MEF ? IE::TexteChoix(TChampEleve::MEF, e.MEF) : std::string()}});
  f.Ligne("INTITULE");
  f.Ligne("INTITULEbis", {{3, Traduire("FicImpInfosEleveIdentParties")},
                          {6, Traduire("FicImpInfosEleveIdentOptions")}});
  // The parts down the left, the options beside them from the first part
  // line, those beyond on lines of their own.
  const std::uint32_t premiere = lignes.Nombre() + 1;
  std::uint32_t partie = 0;
  for (const auto& [genre, p] : IE::PartiesDeLEleve(eleve)) {
    f.Ligne("Scolarite", {{3, WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Nom)}});
    ++partie;
  }
  std::uint32_t option = 0;
  for (std::uint32_t o = 1; o <= IE::NombreOptions; ++o) {
    const std::uint32_t m = IE::MatiereOption(eleve, o);
    // Empty option slots are skipped without counting, so the options printed follow one another
    // without gaps.
    if (m == 0) continue;
    const std::string t = TexteOption(m);
    if (option < partie)
      lignes[premiere + option].Cellule(6) = t;
    else
      f.Ligne("Scolarite", {{6, t}});
    ++option;
  }
  f.Ligne("INTITULE");
  f.Ligne("INTITULEbis", {{3, AvecDeuxPoints("FicAffInfosEleveIdentRegime")}});
  // Regime lines span the whole block, unlike Scolarite lines, which are split in two halves.
  f.Ligne("Regime", {{3, e.Regime ? IE::TexteChoix(TChampEleve::Regime, e.Regime) : std::string()}});
  f.Ligne("INTITULE");
  f.Ligne("INTITULEbis", {{3, AvecDeuxPoints("FicAffInfosEleveIdentRegimeSortie")}});
  f.Ligne("Regime", {{3, e.RegimeSortie ? WinRegimeSortie::Unite().Valeur(e.RegimeSortie, &TRegimeSortie::Code)
                                       : std::string()}});
  f.Ligne("DerniereLigneBloc");
  f.Blancs(1);
  // Guardians: the first in cells 3, the second in cells 6 when there is one.
  IE::TResponsablesDeLEleve r;
  IE::ChargerResponsables(eleve, {}, r);
  const TSaisieResponsable& r1 = r.Responsables[0];
  const TSaisieResponsable& r2 = r.Responsables[1];
  // A guardian counts only when the student's record was found with one and the guardian has a
  // number. These two flags decide for all the cells below.
  const bool avec1 = r.AvecFiche && r1.Responsable != 0, avec2 = r.AvecFiche && r2.Responsable != 0;
  f.Ligne("TITRE", {{1, Traduire("FicImpInfosEleveIdentResponsables")}});
  f.Blancs(1);
  // Adds a title line and its value line. The left title is printed even without a first guardian,
  // while the right one appears only with a second. The flags blank the values here, so callers
  // may pass texts such as name + " " + first names, which would be a lone space for an absent
  // guardian. The value line is returned for its flags.
  const auto paire = [&](const std::string& titre, const char* genre,
                         const std::string& v1, const std::string& v2) -> TLigneFiche& {
    f.Ligne("INTITULEbis", {{3, titre}, {6, avec2 ? titre : std::string()}});
    return f.Ligne(genre, {{3, avec1 ? v1 : std::string()}, {6, avec2 ? v2 : std::string()}});
  };
  const auto civilite = [](const TSaisieResponsable& x) {
    return x.Civilite ? WinCivilite::Unite().Valeur(x.Civilite, &TCivilite::Libelle) : std::string();
  };
  const auto ville = [](const TSaisieResponsable& x) {
    return x.CodePostal.str() + " " + (x.Ville ? WinVille::Unite().Valeur(x.Ville, &TVille::Libelle) : std::string());
  };
  paire(Traduire("FicAffInfosEleveRespCivilite"), "Scolarite", civilite(r1), civilite(r2));
  f.Ligne("INTITULE");
  paire(Traduire("FicImpInfosEleveIdentNomPrenom"), "Scolarite", r1.Nom.str() + " " + r1.Prenoms.str(),
        r2.Nom.str() + " " + r2.Prenoms.str());
  f.Ligne("INTITULE");
  paire(Traduire("FicImpInfosEleveIdentAdresse"), "Scolarite", r1.Adresse1.str(), r2.Adresse1.str());
  // The second address line takes a row only when one of the guardians has it; the other's cell
  // then stays empty.
  if ((avec1 && !r1.Adresse2.empty()) || (avec2 && !r2.Adresse2.empty()))
    f.Ligne("Scolarite", {{3, avec1 ? r1.Adresse2.str() : std::string()},
                          {6, avec2 ? r2.Adresse2.str() : std::string()}});
  f.Ligne("Scolarite", {{3, avec1 ? ville(r1) : std::string()}, {6, avec2 ? ville(r2) : std::string()}});
  f.Ligne("INTITULE");
  paire(Traduire("FicImpInfosEleveIdentEmail"), "Scolarite", r1.EMail.str(), r2.EMail.str());
  f.Ligne("INTITULE");
  paire(AvecDeuxPoints("FicAffInfosEleveRespTel"), "Scolarite", r1.Telephone.str(), r2.Telephone.str());
  f.Ligne("INTITULE");
  // ScolaritePortable is drawn like Scolarite, with the SMS boxes added, so it is kept for this
  // one pair.
  TLigneFiche& portable = paire(Traduire("FicImpInfosEleveIdentTelPortable"), "ScolaritePortable",
                                r1.TelephonePortable.str(), r2.TelephonePortable.str());
  // The flags are combined with the guardian's presence, as paire blanks the texts but doesn't
  // touch the SMS fields.
  portable.SMS1 = avec1 && r1.AvecSMS;
  portable.SMS2 = avec2 && r2.AvecSMS;
  f.Ligne("INTITULE");
  paire(AvecDeuxPoints("FicAffInfosEleveRespAutreTelephone"), "Scolarite", r1.AutreTelephone.str(),
        r2.AutreTelephone.str());
  f.Ligne("DerniereLigneBloc");
  f.Blancs(1);
}

bool ConstruireLignes(const std::vector<std::uint32_t>& eleves, TDateTime maintenant,
                      TLignesFiche& lignes) {
  // Checked before anything is added: sheets can't be paged without lines on a page. This is the
  // only failure; an empty list returns true with no line.
  if (lignes.LignesParPage() <= 0) return false;
  for (const std::uint32_t e : eleves) {
    AjouterFiche(e, maintenant, lignes);
    // Fills up the page after each student, so that the next sheet starts on a new one.
    lignes.CompleterPage();
  }
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpInfosEleve); }

}  // namespace zem::WinImpInfosEleveIdent
