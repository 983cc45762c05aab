// The main window of Quillmar. Places and sizes are pixels at 96 dpi within
// the parent; font heights are character heights in pixels.
object Form1: TFuzzForm
  Left = 361
  Top = 340
  ClientWidth = 809
  ClientHeight = 705
  Caption = 'Quillmar'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = 11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon = (
    'icons/quillmar-16.png'
    'icons/quillmar-32.png'
    'icons/quillmar-48.png'
    'icons/quillmar-64.png'
    'icons/quillmar-128.png'
    'icons/quillmar-256.png')
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 809
    Height = 705
    TabOrder = 0
    object GroupBox1: TGroupBox
      Left = 16
      Top = 48
      Width = 369
      Height = 649
      Caption = 'Eingabeseite'
      TabOrder = 0
      object GroupBox2: TGroupBox
        Left = 16
        Top = 464
        Width = 337
        Height = 177
        Caption = 'Eingabesteuerung'
        TabOrder = 0
        object BitBtn1: TBitBtn
          Left = 8
          Top = 144
          Width = 321
          Height = 25
          Enabled = False
          TabOrder = 0
          OnClick = BitBtn1Click
          Kind = bkOK
        end
        object Edit1: TEdit
          Left = 72
          Top = 24
          Width = 257
          Height = 26
          Font.Color = clRed
          Font.Height = 16
          Font.Name = 'Courier New'
          Font.Style = [fsBold]
          TabOrder = 1
          OnChange = Edit1Change
          OnKeyPress = Edit1KeyPress
        end
        object StaticText1: TStaticText
          Left = 8
          Top = 24
          Width = 45
          Height = 17
          Caption = 'Keyword'
          FocusControl = Edit1
          TabOrder = 2
        end
        object RadioGroup1: TRadioGroup
          Left = 8
          Top = 56
          Width = 321
          Height = 81
          Caption = 'Chiffreirung'
          Items.Strings = (
            'Chiffrieren'
            'Dechiffrieren')
          ItemIndex = 0
          TabOrder = 3
        end
      end
      object Memo1: TMemo
        Left = 16
        Top = 24
        Width = 337
        Height = 417
        Font.Color = clWindowText
        Font.Height = 16
        Font.Name = 'Courier New'
        Font.Style = [fsBold]
        TabOrder = 1
        OnChange = Memo1Change
      end
    end
    object StaticText2: TStaticText
      Left = 16
      Top = 16
      Width = 232
      Height = 26
      Caption = 'Quillmar-Chiffrierung'
      Font.Color = clMaroon
      Font.Height = 19
      Font.Name = 'Times New Roman'
      Font.Style = [fsBold, fsItalic]
      TabOrder = 1
    end
    object GroupBox3: TGroupBox
      Left = 416
      Top = 48
      Width = 377
      Height = 649
      Caption = 'Ausgabeseite'
      TabOrder = 2
      object GroupBox4: TGroupBox
        Left = 8
        Top = 456
        Width = 353
        Height = 185
        Caption = 'Programmsteuerung'
        TabOrder = 0
        object BitBtn2: TBitBtn
          Left = 8
          Top = 152
          Width = 337
          Height = 25
          TabOrder = 0
          Kind = bkClose
        end
        object BitBtn3: TBitBtn
          Left = 8
          Top = 120
          Width = 337
          Height = 25
          TabOrder = 1
          OnClick = BitBtn3Click
          Kind = bkRetry
        end
        object BitBtn4: TBitBtn
          Left = 8
          Top = 56
          Width = 337
          Height = 25
          Caption = '&Eingabetextlöschen'
          TabOrder = 2
          OnClick = BitBtn4Click
          Kind = bkNo
        end
        object BitBtn5: TBitBtn
          Left = 8
          Top = 88
          Width = 337
          Height = 25
          Caption = '&Ausgabetext löschen'
          TabOrder = 3
          OnClick = BitBtn5Click
          Kind = bkNo
        end
        object BitBtn6: TBitBtn
          Left = 8
          Top = 24
          Width = 337
          Height = 25
          Caption = '&Keyword löschen'
          TabOrder = 4
          OnClick = BitBtn6Click
          Kind = bkNo
        end
      end
      object Memo2: TMemo
        Left = 8
        Top = 24
        Width = 353
        Height = 417
        Font.Color = clWindowText
        Font.Height = 16
        Font.Name = 'Courier New'
        Font.Style = [fsBold]
        TabOrder = 1
      end
    end
  end
end
