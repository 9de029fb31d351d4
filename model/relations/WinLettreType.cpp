/*
 * Describes the letter template table to the generic table unit and adds the operations that
 * involve a record and its file on disk. Description() gives the layouts, indexes, dump texts,
 * default rows and deletion steps once, when Unite() is first called; the other functions go
 * through that one unit, often on its current record, so a caller positions it first. File paths
 * come from CheminFichierLettreType, and an empty path means that there is no file to act on. A
 * deletion passes the file name from the cascade to the step after it through one static string.
 */
#include "model/relations/WinLettreType.h"

#include <fcntl.h>
#include <stdio.h>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/MethodesChaine.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/relations/WinCourrierEnvoye.h"

namespace zem::WinLettreType {

namespace {

using L = TLettreType;

// Traduire looks these keys up later: the first three give the default templates their labels, the
// last names the templates folder, so its translation decides where the files are sought.
const Traduction::TTexte Textes[] = {
    {"WinLettreTypeRemplacement", "Remplacement d'un professeur absent"},
    {"WinLettreTypeConseil", "Convocation au conseil de classe"},
    {"WinLettreTypeCertificatScolarite", "Certificat de scolarité"},
    {"WinCourrierStructureRepCourrier", "Courrier"},
};

// Even an empty text gets its apostrophes: an addressee kind outside 0 to 2 is dumped as '' rather
// than as nothing.
std::string EntreApostrophes(std::string texte) {
  std::string r(1, '\'');
  r += texte;
  r += '\'';
  return r;
}

std::string TexteBooleen(bool b) {
  return EntreApostrophes(TMethodesConversionChaine::BooleenEnChaine(b));
}

// The name of the file of the template being deleted, kept by the cascade
// for the step after the record is gone.
std::string& FichierEnSuppression() {
  static std::string nom;
  return nom;
}

TDescriptionTable Description() {
  TDescripteur<L> t(NomTable, CodeTable, NomTable, NomTable, "la lettre type");
  t.Modificateur(ChampLibelle, &L::Libelle, TOptionsModificateur{.Mot = "LIBELLE"})
      .Modificateur(ChampFichierPresent, &L::FichierPresent,
                    TOptionsModificateur{.Mot = "FICHIERPRESENT"})
      .Modificateur(ChampEstDefaut, &L::EstDefaut, TOptionsModificateur{.Mot = "ESTDEFAUT"});
  t.MotsCommandes("LETTRESTYPE", WinTraitement::TGenreMot::Feminin, "LETTRETYPE");
  // The name takes 47 + 256 bytes and ends before 303; the zero there brings the 8-byte date to
  // 304, a multiple of 8. The five last zeros fill the record from 315 to 320. A field moved here
  // makes existing bases unreadable.
  t.Disposition(TailleFichier)
      .Champ(&L::Ident, 0)
      .Champ(&L::Libelle, 4)
      .Champ(&L::Categorie, 45)
      .Champ(&L::TypeDestinataire, 46)
      .Champ(&L::NomDuFichier, 47)
      .Zeros(303, 1)
      .Champ(&L::DateCreation, 304)
      .Champ(&L::FichierPresent, 312)
      .Champ(&L::Modifiable, 313)
      .Champ(&L::EstDefaut, 314)
      .Zeros(315, 5);
  // The name in memory holds 255 characters, so its stored size must be given: 33 bytes, the
  // length and 32 characters, which puts the date at 47 + 33 = 80.
  t.Disposition(TailleFichierAvant12008, AvantVersion(12, 0, 8, 0))
      .Champ(&L::Ident, 0)
      .Champ(&L::Libelle, 4)
      .Champ(&L::Categorie, 45)
      .Champ(&L::TypeDestinataire, 46)
      .Champ(&L::NomDuFichier, 47, 33)
      .Champ(&L::DateCreation, 80)
      .Champ(&L::FichierPresent, 88)
      .Champ(&L::Modifiable, 89)
      .Champ(&L::EstDefaut, 90)
      .Zeros(91, 5);
  // Unique on the three segments together, not on the label alone: the three default council
  // templates share one label and are told apart by their addressee kinds 0, 1 and 2.
  t.Index(IndexLibelle, true)
      .Segment(&L::Libelle, Comparai::ComparaisonString)
      .Segment(&L::TypeDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&L::Modifiable, Comparai::ComparaisonBooleensInverses);
  // Addressee kind and category lead, so that the templates of one pair follow one another;
  // DuGenre relies on this order. Not unique, since it only serves to list.
  t.Index(IndexGenre, false)
      .Segment(&L::TypeDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&L::Categorie, Comparai::ComparaisonCaracteres)
      .Segment(&L::Libelle, Comparai::ComparaisonString)
      .Segment(&L::Modifiable, Comparai::ComparaisonBooleens);
  t.Decrire(DecrireLibelle, "Libelle", &L::Libelle)
      .DecrireTexte(DecrireCategorie, "Categorie",
                    [](const L& l) {
                      return EntreApostrophes(WinCourrierEnvoye::TexteCategorie(l.Categorie));
                    })
      .DecrireTexte(
          DecrireTypeDestinataire, "Type destinatire",
          [](const L& l) { return EntreApostrophes(TexteTypeDestinataire(l.TypeDestinataire)); })
      .Decrire(DecrireNomDuFichier, "NomDuFichier", &L::NomDuFichier)
      .DecrireTexte(DecrireDateCreation, "DateCreation",
                    [](const L& l) {
                      return EntreApostrophes(
                          FormatDateTime(Regional().FormatDateCourt, l.DateCreation));
                    })
      .DecrireTexte(DecrireFichierPresent, "FichierPresent",
                    [](const L& l) { return TexteBooleen(l.FichierPresent); })
      .DecrireTexte(DecrireModifiable, "Modifiable",
                    [](const L& l) { return TexteBooleen(l.Modifiable); })
      .DecrireTexte(DecrireEstDefaut, "EstDefaut",
                    [](const L& l) { return TexteBooleen(l.EstDefaut); });
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.ChampsIdentification = {0, DecrireLibelle};
  // A merge of bases brings no letter template over.
  t.D.ModesDeFusion = TModesFusion{};
  t.D.CreerParDefaut = [] {
    // A base that holds even one template receives no defaults, so calling this again adds
    // nothing.
    if (NombreDeLettresType() != 0) return;
    struct Modele {
      const char* cle;
      std::uint8_t categorie, type;
      const char* fichier;
    };
    static constexpr Modele modeles[] = {
        {"WinLettreTypeRemplacement", CategorieRemplacement, GenreProfesseur, "PROF_REMP.COU"},
        {"WinLettreTypeConseil", CategorieConseil, GenreProfesseur, "PROF_CONS.COU"},
        {"WinLettreTypeConseil", CategorieConseil, GenreResponsable, "RESP_CONSEIL.COU"},
        {"WinLettreTypeConseil", CategorieConseil, GenreEleve, "ELEV_CONS.COU"},
        {"WinLettreTypeCertificatScolarite", CategorieDivers, GenreEleve, "ELEVE_CERTIF.COU"},
    };
    // Lives to the end of the lambda, so that all the creations below run while this one command
    // is in progress.
    WinTraitement::TCommandeEnCours commande(Unite().Code(0, 0));
    // Each row is stored with date 0, its file taken as present, not modifiable and default of its
    // pair. No letter file is written or looked for here.
    for (const Modele& m : modeles)
      CreerLettreType(Traduction::Traduire(m.cle), m.categorie, m.type, m.fichier, 0, true, false,
                      true);
  };
  // Its sent letters stay, without a template; its file goes once the
  // record is gone (a file that cannot be deleted stops nothing).
  t.Cascade("CourrierEnvoye.NumeroLettreType");
  // The name has to be read now, while the record exists: the later step gets a number that no
  // longer leads to it.
  t.Cascade([](std::uint32_t numero) { FichierEnSuppression() = NomDuFichierLettreType(numero); });
  t.D.ApresSuppression = [](std::uint32_t) {
    const std::string chemin = CheminFichierLettreType(FichierEnSuppression());
    // The path is built first, then the kept name is cleared before any return, so that it cannot
    // serve for a later deletion.
    FichierEnSuppression().clear();
    if (chemin.empty()) return;
    // With an error code, remove reports a failure instead of throwing through the deletion; the
    // code is then ignored.
    std::error_code erreur;
    std::filesystem::remove(FIO::VersChemin(chemin), erreur);
  };
  return std::move(t).Description();
}

// Renames a file unless a file of the new name exists.
bool RenommerSansEcraser(const std::string& ancien, const std::string& nouveau) {
  // The kernel checks the new name and renames in one step; a call to Existe() followed by a plain
  // rename would leave a moment for another file to appear and be overwritten. False covers a name
  // already taken as well as any other failure.
  const std::filesystem::path a = FIO::VersChemin(ancien), n = FIO::VersChemin(nouveau);
  return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, n.c_str(), RENAME_NOREPLACE) == 0;
}

// An empty path, a folder or a path that cannot be examined all count as no file, and nothing is
// thrown.
bool Existe(const std::string& chemin) {
  std::error_code erreur;
  return !chemin.empty() && std::filesystem::is_regular_file(FIO::VersChemin(chemin), erreur);
}

// The first lambda fills the key to look for, the second tells whether a record still belongs to
// the pair. The numbers come back in a vector of their own, so a caller may move the current
// record or modify it while going through them.
std::vector<std::uint32_t> DuGenre(std::uint8_t type, std::uint8_t categorie) {
  return Unite().NumerosDeLaCle(
      IndexGenre,
      [&](L& l) {
        l.TypeDestinataire = type;
        l.Categorie = categorie;
      },
      [&](const L& l) { return l.TypeDestinataire == type && l.Categorie == categorie; });
}

}  // namespace

TTableDe<TLettreType>& Unite() {
  static TTableDe<TLettreType> unite(Description());
  return unite;
}

std::string TexteCategorieLettreTypeCourante() {
  const L* l = Unite().Tampon();
  // A buffer can be there without a current record, so the number is tested too; otherwise the
  // category of a leftover buffer could be returned.
  if (!l || Unite().NumeroCourant() == 0) return std::string();
  return WinCourrierEnvoye::TexteCategorie(l->Categorie);
}

bool CreerLettreType(std::string_view libelle, std::uint8_t categorie,
                     std::uint8_t typeDestinataire, std::string_view nomDuFichier,
                     TDateTime dateCreation, bool fichierPresent, bool modifiable, bool estDefaut) {
  // The lambda fills the new record before it is stored. The file is neither created nor checked:
  // fichierPresent is recorded as the caller gives it.
  return Unite().Creer([&](void* a) {
    L& l = *static_cast<L*>(a);
    l.Libelle = libelle;
    l.Categorie = categorie;
    l.TypeDestinataire = typeDestinataire;
    l.NomDuFichier = nomDuFichier;
    l.DateCreation = dateCreation;
    l.FichierPresent = fichierPresent;
    l.Modifiable = modifiable;
    l.EstDefaut = estDefaut;
  });
}

bool ModifierNomDuFichierLettreTypeCourante(std::string_view nom) {
  const L* l = Unite().Tampon();
  if (!l || Unite().NumeroCourant() == 0) return false;
  // Cut to 255 before the path is built, so that the file and the record get the same name; a path
  // made from a longer argument would differ from what the record can hold.
  const ShortString<255> nouveauNom(nom);
  const std::string nouveau = CheminFichierLettreType(nouveauNom.str());
  if (nouveau.empty()) return false;
  const std::string ancien = CheminFichierLettreType(l->NomDuFichier.str());
  bool renomme = false;
  bool present = false;
  // A rename is needed only when the two paths differ and the old file is there. An old name that
  // is no plain file name gives an empty path, which Existe() refuses, so it leads to the other
  // branch.
  if (ancien != nouveau && Existe(ancien)) {
    if (!RenommerSansEcraser(ancien, nouveau)) return false;
    renomme = present = true;
  } else {
    // Nothing to rename: the file under the new name, written just before
    // (a template created or duplicated), tells whether it is there.
    present = Existe(nouveau);
  }
  // The name and the presence flag change in one modification, so the record cannot show the new
  // name with the old file's flag.
  const bool fait = Unite().ModifierCourant(ChampNomDuFichier, {}, [&](void* a) {
    L& r = *static_cast<L*>(a);
    r.NomDuFichier = nouveauNom;
    r.FichierPresent = present;
  });
  // Undone only if this call did the renaming. The variant that overwrites nothing is used again,
  // in case a file has taken the old name since.
  if (!fait && renomme) RenommerSansEcraser(nouveau, ancien);
  return fait;
}

bool RetirerDefautLettresType(std::uint8_t typeDestinataire, std::uint8_t categorie) {
  if (!Unite().Handle()) return false;
  // The loop moves the current record; the guard gives the caller its position back on every way
  // out.
  TGardePosition garde(Unite());
  bool tous = true;
  for (const std::uint32_t n : DuGenre(typeDestinataire, categorie))
    if (AllerALaLettreType(n) && Unite().Tampon()->EstDefaut)
      tous = ModifierEstDefautLettreTypeCourante(false) && tous;
  return tous;
}

std::uint32_t NombreDeLettresTypeDuGenre(std::uint8_t typeDestinataire, std::uint8_t categorie) {
  return static_cast<std::uint32_t>(DuGenre(typeDestinataire, categorie).size());
}

std::string TexteTypeDestinataire(std::uint8_t type) {
  switch (type) {
    case GenreProfesseur:
      return "Professeur";
    case GenreResponsable:
      return "responsable";
    case GenreEleve:
      return "Eleve";
    default:
      return std::string();
  }
}

std::string DossierLettresTypes() {
  return FIO::JoindreChemin(FIO::DossierProgramme(),
                            Traduction::Traduire("WinCourrierStructureRepCourrier")) +
         FIO::Separateur;
}

std::string CheminFichierLettreType(std::string_view nom) {
  return WinCourrierEnvoye::CheminFichierArchive(DossierLettresTypes(), nom);
}

void DonnerIdentsAuxLettresTypeSansIdent() {
  if (!Unite().Handle()) return;
  TGardePosition garde(Unite());
  for (const std::uint32_t n : Unite().NumerosDansLOrdre(2)) {
    if (!AllerALaLettreType(n) || Unite().Tampon()->Ident != 0) continue;
    // Read again for each record because the counter moves: with a last Ident of 12, two templates
    // without one get 13 and 14.
    const std::uint32_t ident = Unite().DernierIdent() + 1;
    Unite().Tampon()->Ident = ident;
    // The counter advances only once the store has accepted the record, so a refused write uses up
    // no number.
    if (Xi::Modifier(Unite().Handle())) Unite().FixerDernierIdent(ident);
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  FichierEnSuppression().clear();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinLettreType
